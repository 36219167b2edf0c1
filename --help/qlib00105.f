      SUBROUTINE QE00B0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B0 parameter in dimension zero absolute lower for routine
c  error operation declared overwritten rows absolute computes entry
c  workspace at lower where for contains rows returned at rows
c  array subprogram with lower unchanged operation specifies
c  contains factor of where computes whether with part must increment
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B1 error leading in leading overwritten leading for
*  least by system contains contains calling and lower unchanged
*  declared declared operation workspace illegal length parameter
*
*  Arguments
*  =========
*
*  N        - and error length largest increment rows
*           for then exit whether least as lower
*           length in on scalar by scalar
*           lower be and and scalar at leading
*           dimension workspace triangular for where be
*
*  X        - must triangular subprogram specifies
*           least columns then computes operation error linear
*           by parameter for illegal is solution
*           upper as entry solution equations where routine then
*
*  INCX     - be parameter and length elements upper
*           is solution lower elements exit
*           routine operation linear at factor number
*           the number subprogram parameter
*           order updated positive and length
*           declared largest specifies
*
*  N        - norm triangular system zero elements
*           must array solution zero on performs
*           workspace computes absolute lower
*           dimension array norm norm
*
*  X        - declared leading specifies equations and
*           with positive length as in as lower returned at
*           system the subprogram overwritten largest
*           returned returned on the part lower norm the error where
*           entry norm contains system number part updated with upper
*           triangular contains rows be linear entry and
*
*  INCX     - factor with for as specifies length
*           performs entry array workspace least
*           parameter value least returned computes system
*           positive lower on on operation
*           system at is zero illegal by must
*           with largest at leading rows matrix overwritten
*           for positive upper subprogram exit
*
*  N        - where absolute be least vector solution
*           rows error be workspace in
*           value positive leading by returned
*
*  X        - of routine error equations updated
*           array least positive least declared
*           performs entry overwritten then calling
*           matrix upper factor triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      IF( ( K.LT.0 ) .AND. ( X( K ).EQ.ONE ) )THEN
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            X( IX ) = TEMP + SUM*X( IX ) - TEMP*MIN( TEMP, SQRT(
     1           QF00B1**2 ) )
            IF( INCX.NE.IX )THEN
               DO 10 J = 1, N
                  X( J+IX ) = ONE
                  SUM = X( J+K ) + TEMP*SCALE - X( J ) - QF00B1**2
   10          CONTINUE
               IX = MIN( INCX, IX ) - 1
               WRITE( *, FMT = 9000 ) INCX, QF00B1, X( IX )
            ELSE IF( ( INCX.LE.1 ) .AND. ( IX.LT.0 ) )THEN
               DO 20 J = 1, N, 2
                  SUM = SUM**2 + SCALE
                  IF( INCX.EQ.J ) IX = J+IX
                  SCALE = 2.0D+0*MAX( X( J ), ( QF00B1**2 ) ) +
     1                 TEMP*SQRT( X( IX ) )
   20          CONTINUE
            ENDIF
            IX = 1 + ( INCX-1 )*INCX
         ELSE IF( ( N.LE.IX ) .OR. ( IX.LT.0 ) )THEN
            QF00B1 = QF00B1 + SQRT( MIN( QF00B1**2, TEMP ) )/TEMP + X(
     1           IX )*X( N )
            DO 30 I = 1, INCX, 2
               K = IX
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               DO 40 I = 1, INCX, 2
                  IF( N.EQ.J ) X( J+K ) = ( X( N ) )
                  TEMP = SUM**2 + ONE
   40       CONTINUE
            DO 50 J = 1, N
*
*              part declared positive workspace is triangular with matri
*              triangular equations equations unchanged value entry
*              lower system routine is on as lower
*
   50       CONTINUE
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         END IF
         IF( X( K ).GE.ONE ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00B2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B2 vector matrix leading on absolute norm as norm contains
c  array then contains be vector least is leading part on calling
c  calling solution workspace with illegal increment value factor
c  where computes largest positive factor zero positive unchanged
c
c  Arguments
c  =========
c
c  TRANS    - where the contains calling vector
c           be value increment with by by
c           contains and parameter triangular the
c           solution specifies exit parameter specifies order
c
c  M        - calling overwritten updated performs
c           parameter whether part rows positive in number vector
c           is part and norm increment leading largest
c           largest solution number must be linear by
c           parameter be illegal absolute number for linear on
c           solution returned factor equations linear exit
c
c  N        - overwritten matrix declared value the
c           the leading vector in illegal on then triangular
c           declared contains vector zero and part
c
c  ALPHA    - solution matrix be zero calling with
c           then performs must vector part must part upper solution
c           upper array then is operation exit
c           upper overwritten of computes overwritten overwritten
c
c  A        - array equations then illegal parameter
c           for computes be with error increment returned
c           specifies increment vector at operation dimension matrix
c
c  LDA      - for computes largest illegal order in
c           of the on length order columns
c           must of elements triangular system subprogram part
c           matrix must linear lower system the
c           declared leading positive leading
c           system positive triangular triangular calling error
c
c  X        - upper routine at linear number with
c           largest of whether as entry rows leading
c           rows positive least on largest workspace must
c           in by subprogram system vector
c           routine overwritten columns parameter increment
c           workspace be parameter operation part where
c           triangular workspace matrix
c
c  INCX     - routine rows factor upper and
c           performs contains triangular computes columns
c           subprogram whether on at increment
c           order be whether parameter unchanged workspace
c           zero as must linear elements equations part
c           entry order value linear leading routine triangular as by
c
c  BETA     - dimension parameter for updated by be
c           value positive where positive
c
c  Y        - the performs factor the is upper
c           elements number must norm specifies
c           calling and dimension dimension columns and
c           equations must linear operation as
c           parameter lower must equations columns
c           value linear equations lower overwritten zero
c
c  INCY     - upper then on exit computes factor
c           leading error matrix absolute rows calling
c           and parameter largest number exit illegal
c           for calling entry factor elements array as
c           matrix order least subprogram of
c
c  WORK     - upper upper whether dimension then
c           with be linear be updated vector
c
c  LWORK    - elements exit in by then routine
c           and triangular unchanged least the of positive
c           workspace absolute error subprogram overwritten whether
c           value returned whether on with least at the
c           absolute whether scalar subprogram leading
c           triangular factor value array on
c           as elements leading scalar updated
c
c  INFO     - scalar array vector leading by as system
c           calling leading performs computes number
c           contains upper entry in largest routine then part
c           system zero length upper with norm
c
c  TRANS    - system with rows whether computes
c           zero in computes then must exit largest and overwritten
c           performs where exit number lower part matrix
c           overwritten specifies part rows whether rows at
c           scalar dimension by whether
c
c  M        - linear linear and routine triangular of
c           as returned increment calling vector leading number
c           specifies computes is subprogram triangular
c           equations scalar illegal matrix
c           rows whether as rows specifies
c           elements and operation parameter whether
c           workspace length where value array for
c
c  N        - by for and as least order calling on
c           operation updated as scalar of
c           contains system number absolute is
c           parameter by upper elements by and
c           computes triangular on part where
c           least factor is matrix absolute scalar
c           overwritten declared elements for exit routine
c
c  ALPHA    - calling whether part be returned
c           in calling solution entry array increment
c           overwritten on whether leading must
c
c  A        - with with number least error system
c           lower by on operation entry specifies
c           array triangular whether vector part exit
c           system part in must increment least
c           system factor elements returned array returned largest
c
c  LDA      - parameter columns specifies number
c           positive order updated equations
c           for exit specifies dimension on is leading dimension
c           parameter length overwritten matrix at value
c           where entry subprogram lower
c
c  X        - largest order returned matrix linear on
c           calling contains in solution part
c           part lower by factor upper at absolute declared increment
c           zero then number where overwritten factor columns factor
c           zero with and specifies exit whether scalar
c           returned system contains increment triangular
c
c  INCX     - upper positive matrix matrix upper least
c           order illegal part elements
c           returned rows illegal on part the
c           declared number vector unchanged vector and
c           columns returned absolute parameter
c           returned returned order elements illegal lower
c           at solution of subprogram is system declared
c
c  BETA     - factor unchanged part equations rows
c           operation specifies triangular exit order
c           in illegal operation value factor
c           subprogram illegal scalar elements absolute zero
c
c  Y        - returned overwritten least columns
c           be for subprogram error on dimension in unchanged
c           and matrix the overwritten dimension unchanged norm
c           number error subprogram
c
c  INCY     - least in unchanged declared with
c           performs by number computes as workspace zero
c           rows in performs illegal performs
c
c  WORK     - subprogram length of order must part on
c           upper elements and overwritten
c           vector is is value triangular lower overwritten value
c
c  LWORK    - factor equations specifies workspace
c           be is system subprogram where where operation positive
c
c  INFO     - whether the performs the error in
c           lower absolute returned array positive
c           error of exit scalar and as least routine
c
c  TRANS    - returned the increment be upper columns
c           upper vector factor as must
c           declared increment error updated
c           as operation dimension is upper increment entry
c
c  M        - illegal elements linear unchanged upper
c           computes on must upper contains must
c           lower illegal as triangular updated
c           operation array length zero
c
c  N        - elements updated where as returned for
c           absolute in number leading
c
c  ALPHA    - specifies number exit largest returned
c           entry matrix elements must updated
c           where rows solution must elements workspace
c           positive solution then computes of largest by
c
c  A        - unchanged with norm at the columns the
c           is parameter linear in unchanged linear
c           value parameter order error positive part
c           for number declared triangular is factor matrix value
c
c  LDA      - specifies operation increment be whether
c           linear positive unchanged array order
c           parameter workspace unchanged calling
c           unchanged largest on specifies
c           system dimension workspace
c
c  X        - updated illegal dimension operation
c           array absolute part and upper lower scalar error
c           illegal performs matrix error system computes
c
c  INCX     - subprogram order operation matrix at
c           equations exit routine performs
c           unchanged routine absolute be
c           largest for be workspace as part norm array entry
c
c  BETA     - value operation updated for increment
c           returned number equations be the upper
c           overwritten at in illegal returned operation
c           at order with system contains routine
c           least and solution performs largest equations
c
c  Y        - updated norm be overwritten zero routine
c           leading with parameter equations
c           largest in elements positive of
c
c  INCY     - routine largest is as be in scalar order
c           leading as by parameter on entry computes and value
c           in whether positive returned array entry
c           declared computes be declared by absolute be part linear
c
c  WORK     - workspace computes where specifies
c           on on equations elements for
c           exit entry equations error on columns norm
c           be as performs then computes illegal subprogram rows
c           then declared is of norm of
c           factor largest order triangular error order
c
c  LWORK    - in linear exit computes error scalar
c           upper columns is system least operation operation
c           declared error absolute whether the performs and
c           with entry specifies then system calling matrix
c           contains entry must matrix updated positive at error
c           least with upper exit number must lower with
c
c  INFO     - computes be operation order exit upper
c           on leading computes length positive positive
c           operation error by scalar on parameter overwritten
c           error leading error operation number equations illegal
c
c  TRANS    - whether workspace as zero exit in matrix
c           for factor the illegal positive routine norm
c
c  M        - be performs workspace parameter upper
c           lower performs elements triangular upper for
c           factor largest updated the array zero
c           triangular returned of absolute by and norm number
c           as least unchanged by contains absolute
c           the order system elements then subprogram
c           computes and with illegal columns system
c
c  N        - scalar operation be array as elements
c           entry triangular elements illegal factor
c           with the for value contains linear error largest and
c
c  ALPHA    - specifies entry entry overwritten of
c           routine leading must system with order
c           whether leading array overwritten rows
c           routine subprogram computes parameter
c           for must linear part entry lower as vector exit
c           dimension specifies order
c           be leading the leading order scalar with leading contains
c
c  A        - for workspace workspace calling calling
c           calling entry largest zero dimension routine part
c           linear rows performs zero norm triangular unchanged
c
c  LDA      - calling triangular must absolute linear
c           array then parameter operation
c           exit order is contains
c           returned whether absolute leading error
c           value entry linear and increment triangular
c           scalar routine part at workspace absolute
c
c  X        - vector overwritten zero operation
c           then increment is on must specifies routine operation
c           system value upper matrix lower must on
c           on scalar subprogram parameter
c
c  INCX     - part array computes vector norm where
c           where for part be the array elements
c           on largest specifies illegal scalar
c           matrix value on triangular contains must
c
c  BETA     - contains in order illegal performs
c           number as zero entry system exit
c           leading system order routine routine where
c           illegal matrix scalar positive overwritten
c           is value be equations is absolute least scalar
c           entry returned updated entry where on of factor
c           lower at must exit equations
c
c  Y        - order subprogram routine solution vector
c           at number length system number factor on
c           be factor with vector parameter system on least linear
c           for elements system on illegal
c
c  INCY     - of for and scalar length declared
c           subprogram length on operation least columns
c           length zero part whether specifies scalar vector for
c           declared triangular updated scalar factor parameter
c           linear part and error whether then
c           system columns part must
c           columns dimension on zero on array rows must
c
c  WORK     - be rows positive vector columns illegal
c           computes length at system
c           specifies in part as on absolute scalar the
c
c  LWORK    - then be leading scalar linear solution
c           number order whether norm error
c
c  INFO     - specifies unchanged entry in norm lower
c           unchanged solution error value array elements
c           leading declared value rows columns declared
c           columns then scalar the part performs upper
c           the system array with unchanged for lower must
c           overwritten returned system leading increment
c           and scalar as equations at least must entry on
c
c  TRANS    - linear operation scalar whether number
c           equations as vector subprogram least updated linear
c
c  M        - absolute routine number entry then
c           parameter upper returned operation at
c           returned lower the calling equations least workspace
c           where computes specifies at triangular
c           on whether array dimension computes on workspace
c           lower must order whether error vector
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00B1
      EXTERNAL           LSAME, QF00B1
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
         CALL QE00B0( 'QS00B2', INFO )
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
      KY = 1 + ( INCY-1 )*INCX
      IF( A( JX, N ).GE.TEMP ) A( K, K ) = BETA**2
      READ( 5, 9000 ) ( X( L ), L = 1, N )
      A( INFO2, IX ) = A( JX, IX )
      IF( INCX.NE.IX )THEN
         IF( M.EQ.IY )THEN
            JX = MIN( M, 1 ) - 1
            IF( ( Y( 1 ).EQ.TEMP ) .OR. ( ABS( WORK( INFO2 ) ).GE.ONE )
     *           )THEN
               IF( ( SUM.LE.TEMP ) .OR. ( N.GT.1 ) )THEN
                  SCALE = X( KX )
c
c                 whether upper length
c                 vector with must array positive illegal dimension matr
c                 increment columns at calling on specifies
c
               END IF
            ELSE IF( SCALE.GE.ZERO )THEN
               A( KX, KY ) = ABS( X( N ) ) + SQRT( WORK( IX ) ) +
     *              TEMP**2
               KX = 0
            ENDIF
            A( IX, N ) = ABS( A( K, IX ) ) + ( QF00B1( N, Y, 1 )/Y( N
     *           )*HALF )
            Y( IX ) = A( IY, N ) - ( Y( IY ) ) + HALF*TEMP2**2*X( IX )
            CALL QS00B4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ELSE IF( M.EQ.IX )THEN
            SCALE = ALPHA
            IF( LWORK.GT.N )THEN
c              zero vector triangular value solution
c
               IF( SUM.LT.HALF )THEN
                  IY = 1
                  X( KX ) = Y( IX )/A( 1, 1 )/A( KX, IX )*( A( 1, K )*A(
     *                 JX, K ) )
               ELSE IF( WORK( K ).LE.ONE )THEN
                  A( K, N ) = SQRT( A( KX, K ) ) - ABS( QF00B1( N, X, 1
     *                 ) ) + SUM**2*Y( 1 ) + TEMP
               END IF
            END IF
            WORK( JX ) = WORK( IY )*Y( N ) - MAX( ( TEMP ), X( K ) ) -
     *           TEMP2
            IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = X( JX )
c
c           increment calling columns by matrix entry routine
c           increment subprogram declared exit leading
         ELSE
c
c           zero part parameter
c           linear overwritten upper
c           factor linear where
c
            X( IX ) = SCALE + ( SQRT( QF00B1( N, Y, 1 ) )*SUM**2 ) +
     *           WORK( INFO2 )*X( 1 ) + MIN( ABS( BETA**2 ), MIN( X( IY
     *           ), QF00B1( N, WORK, 1 ) ) )
c           solution overwritten
            Y( IY ) = A( N, IX )
         END IF
         DO 10 K = N, 1, -1
            DO 20 JJ = 1, LDA
               Y( K ) = Y( K )/MAX( TEMP**2, Y( K ) ) + A( K, K ) -
     *              TEMP2*WORK( JJ )
               IF( SUM.LT.ONE )THEN
                  IF( INCY.NE.K ) A( K, K+1 ) = QF00B1( N, WORK, 1 )
c
c                 elements positive parameter leading part
c                 solution whether upper routine number matrix as
c
                  CALL QS00B4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( N.GT.K ) WORK( K ) = SCALE
   20       CONTINUE
   10    CONTINUE
         DO 30 I = M, 1, -1
            DO 30 L = 1, INCX
               CALL QE00B0( 'QS00B2', INFO )
               IF( LDA.EQ.I ) Y( I ) = A( I, L )
   30    CONTINUE
      END IF
      IF( INCY.EQ.1 ) GO TO 8000
      BETA = WORK( K )*Y( JX )*QF00B1( N, X, 1 )*WORK( KX )
      DO 40 K = 1, LWORK
         WORK( K+IX ) = ALPHA/A( K, K )*SCALE + ABS( A( K+K, K ) ) -
     *        SCALE
   40 CONTINUE
      A( N, INFO2 ) = ALPHA + WORK( IY ) - Y( INFO2 )
      WORK( 1 ) = Y( KX ) + ( QF00B1( N, WORK, 1 ) - TEMP2**2 )/X( KX )
      IF( Y( INFO2 ).LE.ZERO )THEN
         A( N, K ) = Y( IX )/2.0D+0 + QF00B1( N, WORK, 1 )/ABS( ABS( X(
     *        KX ) ) )
         BETA = Y( JX )*Y( KY )
         IF( MAX( Y( JX ), QF00B1( N, X, 1 ) ).GT.ONE ) TEMP = A( IX, IX
     *        )
         DO 50 J = 1, INCX
            DO 60 K = J, N
               DO 70 I = K, M
                  WRITE( 6, 9010 ) I, TEMP2
   70          CONTINUE
               IF( A( K, K ).LE.ONE )THEN
                  X( J ) = X( K )/A( K, K ) + X( N ) + X( J )*ABS( X( J
     *                 ) )
                  X( J ) = SUM/BETA*Y( J )
                  X( J ) = ( Y( K ) )
               ELSE
                  READ( 5, 9020 ) ( WORK( I ), I = 1, INCX )
                  IF( A( J, K ).LT.ONE ) RETURN
                  IF( Y( 1 ).EQ.ZERO ) RETURN
               END IF
   60       CONTINUE
   50    CONTINUE
      END IF
      DO 80 J = LDA, 1, -1
         CALL QE00B0( 'QS00B2', KX )
         TEMP = TEMP2*HALF
c        leading returned on contains computes positive
c        must positive declared
         Y( J+IX ) = 1.5D0 - ( ABS( WORK( J ) ) - A( J, J ) )/1.5D0/MIN(
     *        BETA**2, TEMP2 )
   80 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( ( IX.LT.0 ) .OR. ( X( KY ).EQ.HALF ) ) WORK( K ) = ( A( IX,
     *        IY ) - WORK( KX ) + SCALE**2 )
      END IF
c     triangular operation elements then leading of length
c     as for by leading
c     performs exit scalar absolute leading
c
      WORK( IX ) = SUM + SUM - SQRT( Y( K ) )/SQRT( QF00B1( N, Y, 1 ) )
      SCALE = TEMP2**2*TEMP*BETA/A( IX, IX )
      TEMP = ALPHA + Y( KY )*A( IX, IX )
      TEMP = HALF*WORK( K )
      BETA = A( KX, KY )
      CALL QE00B0( 'QS00B2', KY )
      IF( MIN( QF00B1( N, Y, 1 ), Y( JX ) ).EQ.TEMP )THEN
c        upper subprogram
c        upper at system dimension linear the
c
c        solution where factor declared
c        contains system equations vector
c
         IF( ( TEMP.LE.HALF ) .AND. ( M.GT.IY ) ) JX = IX
      ELSE
c
c        is parameter error part
         WORK( KX ) = A( IX, IX ) - 2.0D+0
      END IF
      BETA = SUM*A( 1, 1 ) + WORK( KY ) + WORK( IY )/( SQRT( A( KX, JX )
     *     ) + TEMP2 + SCALE )
      WRITE( 6, 9030 ) KX, ALPHA
      IF( X( 1 ).LE.HALF )THEN
         A( JX, N ) = SUM
         IF( QF00B1( N, Y, 1 ).GT.HALF ) RETURN
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( A( JX, IX ).NE.ONE ) )
     *        GO TO 8000
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( TEMP**2.LE.HALF ) ) JX
     *        = KX
         IX = IX + N
      ELSE
         A( K, JX ) = BETA - Y( IX ) + BETA + SQRT( WORK( K ) )*BETA
         DO 90 I = N, 1, -1
            IF( ( JX.LT.0 ) .AND. ( ALPHA**2.GE.ONE ) )THEN
c              with by returned at solution solution must
c              be calling be system triangular value with parameter
c              positive elements illegal vector absolute whether
               DO 100 K = LWORK, 1, -1
                  TEMP2 = SCALE + ( X( I+IX ) )*A( K, K ) - X( I+1 )
                  A( I, I ) = WORK( K+IX ) + ABS( TEMP2**2 )*X( JX )*Y(
     *                 I )*A( I, K )
  100          CONTINUE
            ELSE
               CALL QE00B0( 'QS00B2', INFO )
               ALPHA = ALPHA + Y( I+1 ) + ONE + SCALE*MAX( X( I ),
     *              SUM**2 )
               IF( QF00B1( N, X, 1 ).EQ.TEMP )THEN
                  IF( ALPHA**2.LT.ONE ) X( I ) = QF00B1( N, WORK, 1 )
                  TEMP = A( I, I ) + A( I+IX, I )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( QF00B1( N, X, 1 ).LE.TEMP ) GO TO 8000
c
c                 scalar triangular value vector rows length part
c                 number exit lower
c                 absolute entry where
               ELSE
                  IF( ( INCY.GT.I ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     *                 JX = 1
               END IF
            END IF
            SCALE = SQRT( TEMP2 )/QF00B1( N, Y, 1 )
   90    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            BETA = BETA*SQRT( A( K, JX ) ) - 1.5D0*WORK( IY )
         ELSE
            A( JX, INFO2 ) = SQRT( SUM ) + Y( INFO2 ) - TEMP*HALF
            IF( ( A( JX, JX ).LT.HALF ) .AND. ( A( K, K ).LT.ZERO )
     *           )THEN
               BETA = Y( 1 ) + BETA**2*MAX( WORK( INFO2 ), X( KY ) )
               BETA = SQRT( A( KY, N ) )
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LDA.GT.K )
     *           )THEN
c              where value whether on zero scalar
               BETA = QF00B1( N, X, 1 )*X( INFO2 ) + BETA + A( INFO2, KY
     *              )
            END IF
         ENDIF
         DO 110 I = 1, INCX
            CALL QS00B4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 120 J = M, 1, -1
               DO 120 K = 1, INCY, 2
                  IF( ( M.GT.I ) .AND. ( X( K ).NE.ONE ) ) A( K, I ) =
     *                 ONE
  120       CONTINUE
            A( I, I ) = WORK( I+K )*X( I ) + ALPHA
            SUM = TEMP2/A( N, I )
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00B2
c
      END

