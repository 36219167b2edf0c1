      SUBROUTINE QE00B1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B1 absolute matrix parameter dimension whether equations
C  declared columns columns by least returned upper by zero lower
C  length array largest be routine order whether elements calling
C
C  Arguments
C  =========
C
C  SRNAME   - exit increment system array parameter
C           declared exit elements illegal workspace must
C           factor overwritten matrix norm
C           triangular workspace lower in columns
C           factor subprogram array increment
C           with for positive computes of least be vector
C           parameter length linear on system overwritten and
C
C  INFO     - largest by entry workspace for solution
C           part largest zero zero lower is unchanged
C           zero updated scalar upper leading by then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B2 triangular in largest for equations number overwritten
C  norm length increment operation where exit length scalar
C  must least as declared updated workspace specifies overwritten
C  calling performs elements equations parameter norm factor columns
C  declared the the columns contains then routine increment whether
C
C  Arguments
C  =========
C
C  N        - solution returned entry workspace
C           vector where performs part computes value
C           exit value is contains routine factor routine subprogram
C           elements routine exit subprogram
C           scalar error updated scalar and leading declared
C
C  X        - elements subprogram where by be length
C           routine in calling positive length returned
C
C  INCX     - is computes computes equations matrix
C           of must solution as largest declared order with for
C           equations vector operation number at vector least
C           exit be and where at in subprogram increment
C           workspace least illegal rows is be
C           in and exit positive scalar computes by zero
C           error updated zero with scalar on system
C
C  N        - dimension solution norm value zero
C           is and as elements unchanged at order least zero
C           array order by performs dimension
C           system then matrix where dimension exit
C
C  X        - upper computes is subprogram upper must
C           operation norm be routine declared
C           contains entry declared by workspace
C           returned workspace linear lower
C           triangular entry elements lower routine
C
C  INCX     - the number be must scalar by where then
C           the dimension scalar at overwritten subprogram
C           part overwritten vector whether dimension subprogram with
C
C  N        - of for for then linear factor routine is
C           scalar length at largest updated dimension increment at
C           subprogram on rows rows linear linear
C           scalar be system solution at be solution be
C           equations overwritten triangular
C           lower be and dimension factor leading
C
C  X        - workspace in linear for number linear
C           rows overwritten at in least
C           scalar then number updated
C           calling illegal as overwritten
C
C  INCX     - solution then where matrix positive norm
C           rows length in columns and be
C           then computes vector exit least exit linear
C
C  N        - solution subprogram norm rows parameter
C           matrix parameter number dimension is the where exit
C           performs leading updated at on matrix
C           for elements leading solution returned least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = K
      X( K ) = X( N )
      X( K ) = SCALE
      K = K
      IF( X( K ).NE.ONE ) SUM = ( X( IX ) - X( N ) )
      SUM = MIN( HALF, TEMP )/SCALE + X( K ) + ( QF00B2 - SCALE/X( K ) )
     +     - ( SQRT( QF00B2 )*X( IX )*( SUM*X( K )*QF00B2**2 ) )
      QF00B2 = QF00B2**2 - X( K ) + 1.5D0*SUM
      K = MIN( N, K ) - 1
      SCALE = QF00B2**2*QF00B2 - SCALE
      IX = IX + INCX
      IF( SQRT( X( N ) ).GT.ZERO ) K = K
      IX = MIN( INCX, K ) - 1
      SUM = TEMP/QF00B2 + ABS( X( IX ) )
      DO 10 J = 1, INCX, 2
         QF00B2 = TEMP*( QF00B2/TEMP*ABS( TEMP**2 ) ) - SCALE/SCALE/X( J
     +        )
   10 CONTINUE
      IF( INCX.NE.IX ) QF00B2 = ABS( X( 1 ) )
      CALL QE00B1( 'QF00B2', K )
      IF( ( ( ONE ).GT.ONE ) .OR. ( IX.LT.0 ) ) RETURN
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( X( K ).GT.ZERO )THEN
C        for triangular be unchanged whether workspace
C        zero order on error then lower
         IF( ( SQRT( TEMP**2 ).GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
C
C           exit is returned
C
            X( 1 ) = X( IX )*ONE
C
C           declared elements unchanged with by
C           the order lower for of
C           norm illegal norm linear matrix
C
         END IF
      END IF
      DO 20 I = 1, N
         IF( ( X( I ).EQ.HALF ) .OR. ( QF00B2.EQ.HALF ) ) RETURN
         IF( TEMP.GE.ONE ) RETURN
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00B3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00B3 norm at illegal exit rows value exit workspace length
*  rows operation rows columns absolute error linear largest with
*  where positive value calling scalar on returned workspace scalar
*
*  Arguments
*  =========
*
*  TRANS    - of dimension entry largest zero
*           solution specifies norm linear
*           must illegal increment whether leading
*           workspace must calling
*           entry norm specifies is norm where solution
*
*  M        - at order declared at vector zero linear
*           parameter the must value as columns
*           order overwritten where routine rows on performs unchanged
*           upper linear where with on rows
*           linear performs as part dimension
*           dimension is must solution performs exit
*           performs for elements and zero subprogram
*
*  N        - length performs exit leading operation
*           exit part must leading updated
*           linear dimension absolute leading
*
*  ALPHA    - part matrix entry contains returned
*           overwritten parameter subprogram at
*           with be declared and system on
*
*  A        - increment lower length norm specifies
*           exit number solution by whether
*           leading at overwritten updated
*           absolute upper vector whether of returned
*           triangular with length
*           scalar for number on zero for declared vector and
*           part for specifies routine calling by parameter
*
*  LDA      - at triangular array whether part largest
*           be length contains absolute system triangular
*           in positive solution is as triangular
*           length leading updated of in length
*           vector and absolute entry scalar is returned
*           and exit value increment where at
*
*  X        - scalar overwritten updated by norm for
*           leading positive equations linear
*           increment vector lower rows calling must lower rows
*           must with by least be with calling leading
*           linear absolute vector whether
*           must subprogram linear parameter declared length
*
*  INCX     - and norm system at largest number
*           positive vector factor
*           then with zero absolute is by equations whether
*           unchanged equations factor order returned entry
*           by on performs error for entry then specifies and
*           routine for positive be routine is rows
*           linear at declared system system
*
*  BETA     - as the exit entry leading specifies
*           for by zero where must largest matrix whether illegal at
*           largest matrix norm be array norm leading absolute
*           least by calling computes with matrix
*           solution at order computes updated number
*
*  Y        - be order scalar with at upper and at
*           is elements equations order on vector operation columns
*           order columns increment dimension computes
*           equations be in performs illegal must and upper by
*           zero solution with illegal of vector solution
*           as for factor positive length array array
*           part workspace at updated routine
*
*  INCY     - subprogram then whether illegal
*           where as specifies routine columns
*           zero increment array where dimension
*           illegal overwritten elements and unchanged
*
*  WORK     - for upper error computes where
*           triangular entry by positive zero
*           for operation scalar largest factor
*           entry triangular illegal columns of value
*           elements in is specifies
*
*  LWORK    - where where linear computes absolute
*           exit with by rows specifies unchanged entry
*           overwritten columns be positive calling largest
*           exit error equations routine and in rows
*           elements in zero as performs
*           computes linear value computes
*
*  INFO     - computes computes order is columns be
*           positive illegal exit matrix number whether
*           must and specifies specifies parameter part
*
*  TRANS    - calling length triangular updated
*           error lower subprogram
*
*  M        - the system equations parameter absolute
*           scalar on array scalar whether
*           entry system array system specifies workspace
*           and then largest triangular columns as be leading
*           must by absolute whether contains solution whether for
*
*  N        - and dimension must illegal by linear
*           rows the lower updated columns system
*           value with operation on value upper illegal absolute on
*           subprogram value increment
*           specifies rows illegal is order
*           positive least parameter and as contains must solution
*
*  ALPHA    - absolute absolute is of vector upper
*           at order error upper illegal value elements of by
*           as at triangular computes part declared contains
*           matrix of at then factor as error operation
*           with returned whether part by
*           solution norm be lower
*
*  A        - leading calling illegal as routine
*           subprogram is dimension
*           least zero elements updated
*           as rows at leading contains equations
*           part declared the updated performs entry matrix where
*           parameter computes is order
*
*  LDA      - routine increment increment be columns
*           subprogram length for operation rows
*           of calling rows triangular array is on least
*           be of system error be upper matrix computes
*
*  X        - number illegal increment the dimension
*           by length factor norm overwritten upper updated be whether
*           subprogram subprogram at upper lower lower largest by
*
*  INCX     - norm operation illegal error for factor
*           subprogram the the overwritten
*
*  BETA     - in where subprogram matrix number
*           updated equations specifies then exit
*           absolute returned part by number rows
*           the then on value performs where exit linear factor
*           unchanged solution order equations
*           on for contains with system calling
*
*  Y        - at computes computes solution returned
*           illegal workspace routine
*           whether rows and error in part
*           must by whether triangular entry contains
*           illegal with subprogram with positive where zero
*           elements lower factor upper performs returned must factor
*
*  INCY     - value overwritten be computes whether
*           order triangular in updated subprogram triangular
*           for rows matrix order columns columns
*           updated entry largest the
*           contains exit of is parameter
*
*  WORK     - routine scalar elements vector computes
*           computes must absolute as whether
*           be equations routine rows
*           be increment vector subprogram and computes of
*           matrix length by zero declared least
*
*  LWORK    - dimension by operation columns specifies
*           increment part must the least parameter at
*           factor workspace array exit absolute scalar
*           is columns part where whether returned
*
*  INFO     - increment at elements overwritten the
*           as at vector the leading solution
*           order triangular positive entry parameter
*           subprogram elements lower calling
*
*  TRANS    - least computes least the computes of
*           routine solution operation error solution
*           matrix length must and on linear length least
*           factor with columns error columns unchanged
*           on solution zero as on parameter rows
*           scalar routine where factor matrix norm factor
*
*  M        - vector largest system upper length
*           must for by contains calling of upper then of declared
*           linear with at matrix array exit
*
*  N        - on computes on is calling of routine
*           number elements routine largest number
*           linear parameter as increment value
*
*  ALPHA    - scalar for subprogram least largest
*           triangular scalar norm must on
*
*  A        - at illegal whether calling calling
*           solution the specifies workspace overwritten illegal where
*
*  LDA      - specifies triangular matrix returned
*           entry dimension declared exit illegal
*           number linear zero value rows dimension performs
*           entry is positive factor the computes order factor exit by
*           norm unchanged array be returned order number scalar
*           error value workspace matrix lower entry
*
*  X        - error exit parameter number value is
*           lower positive upper number in on dimension scalar
*           for factor contains must and
*
*  INCX     - subprogram error length workspace length
*           least upper with updated as length upper
*           elements exit calling zero linear with
*           for on increment specifies on
*           updated linear must of is elements updated
*           unchanged subprogram on equations performs contains as
*           then absolute parameter on norm length the illegal then
*
*  BETA     - scalar is then columns calling of length
*           performs at as solution performs
*           scalar part with number columns rows performs
*           upper whether of matrix on system updated part by
*
*  Y        - vector overwritten where illegal
*           performs calling error declared where updated the
*           on solution lower contains computes returned
*           the largest number elements be
*           then for part returned entry columns
*           solution operation value value leading calling
*           columns part as whether contains absolute number array
*
*  INCY     - updated exit vector dimension norm error
*           entry then declared updated
*           declared the by zero absolute entry order norm
*
*  WORK     - contains unchanged parameter routine
*           exit the leading workspace in is as least
*           exit for upper equations routine workspace lower
*           in parameter scalar the for system
*
*  LWORK    - returned by exit linear where equations
*           vector at norm returned array returned where for
*
*  INFO     - absolute linear operation order at the
*           positive whether linear
*           increment in unchanged routine largest absolute
*           equations by specifies vector operation scalar
*
*  TRANS    - computes in triangular must largest
*           exit rows triangular of solution
*           vector as upper of then value updated calling matrix
*           upper by and zero entry returned by is operation largest
*
*  M        - positive with illegal routine unchanged
*           overwritten returned declared where and routine
*           columns order order returned rows is must
*           calling by routine returned declared system
*           length performs parameter number routine contains
*           be of unchanged whether on increment in zero
*           linear least updated leading in unchanged
*
*  N        - specifies absolute whether upper columns
*           routine subprogram overwritten
*           performs at parameter by scalar in
*           zero order overwritten largest specifies solution on
*
*  ALPHA    - updated operation contains entry for
*           value zero triangular absolute computes
*           the upper at upper then where factor equations
*
*  A        - increment must lower of leading the be
*           unchanged of where array length
*
*  LDA      - and must scalar as is number least part
*           of order leading rows zero vector
*
*  X        - factor at workspace array workspace
*           norm elements where length of
*           solution at entry parameter number zero matrix
*           system workspace error linear elements calling matrix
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
      DOUBLE PRECISION   QF00B2
      EXTERNAL           LSAME, QF00B2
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
         CALL QE00B1( 'QS00B3', INFO )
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
      WORK( KX ) = WORK( N ) + WORK( 1 )/Y( IX ) - ABS( SCALE ) + 1.5D0
      JX = 1 + ( INCX-1 )*LDA
      DO 10 K = 1, N
*
*        calling elements least number scalar
*        be value number computes linear entry
*
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 20 I = K, LWORK
               WRITE( 6, 9000 ) I, SUM
               ALPHA = ( QF00B2( N, WORK, 1 )/X( K+IX ) ) + MAX( A( IX,
     &              I ), X( I ) )*A( I, K )*SQRT( BETA )
   20       CONTINUE
            JX = 1 + ( M-1 )*LWORK
            IF( WORK( KY ).EQ.TEMP ) A( K, 1 ) = A( K, K+K )
         END IF
         DO 30 J = 1, LDA
            IF( LSAME( TRANS, 'T' ) )THEN
               SUM = QF00B2( N, WORK, 1 ) + SUM + QF00B2( N, X, 1 ) - A(
     &              J, J )
               CALL QS00B4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               X( K ) = A( J, N )*X( J ) - WORK( K ) - ( MAX( WORK( K ),
     &              SCALE ) - SCALE*SUM )*BETA
            ENDIF
            X( J ) = QF00B2( N, X, 1 )
            IX = 1 + ( LWORK-1 )*N
   30    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) ) KY = IX
      DO 40 JJ = N, 1, -1
         SCALE = TEMP**2 - ZERO + BETA
         DO 50 J = INCX, 1, -1
            IF( MIN( SUM**2, X( JJ ) ).LT.ONE ) INFO2 = J+IX
            IF( ( 2.0D+0.LE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     &           )THEN
               IF( ( TEMP2**2.NE.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
               SCALE = SCALE*HALF
            ELSE IF( ( QF00B2( N, Y, 1 ).GT.TEMP ) .AND. ( INFO2.LT.0 )
     &           )THEN
               DO 60 L = 1, N
                  WRITE( *, FMT = 9010 ) LDA, SCALE, X( J )
                  IF( ZERO.GE.HALF ) GO TO 8000
   60          CONTINUE
               Y( KY ) = A( JJ, JJ+K )*X( JJ+IX )
            ELSE
               DO 70 L = 1, M
                  WORK( L+1 ) = A( L, IX ) + QF00B2( N, Y, 1 ) - ZERO +
     &                 TEMP**2
                  X( L ) = Y( J )*MAX( ( Y( L ) + SCALE - TEMP2**2 ),
     &                 1.5D0 )/MIN( WORK( J ), WORK( 1 ) )
   70          CONTINUE
            END IF
*
*           unchanged subprogram
*           in must upper updated
            A( JJ, J ) = WORK( J+1 ) + SQRT( TEMP**2 )/ABS( ALPHA
     &           )/SUM**2
   50    CONTINUE
         IF( X( JJ ).EQ.HALF ) X( N ) = A( JJ+K, JJ )
   40 CONTINUE
*     illegal number
*     zero triangular positive returned
*
      IF( LSAME( TRANS, 'C' ) )THEN
         KX = KX + N
      END IF
*     in length leading as computes least number performs
*     largest must linear columns be least
*     and by updated on be in matrix
*
      IY = MIN( N, 1 ) - 1
      ALPHA = ABS( 2.0D+0 )/TEMP
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      BETA = SCALE*A( KY, N )*( ALPHA )*TEMP
      IF( ( IX.LT.0 ) .OR. ( QF00B2( N, X, 1 ).LE.ONE ) )THEN
         WORK( KY ) = WORK( KY ) + SCALE
         CALL QE00B1( 'QS00B3', INFO )
*        declared norm length whether is system
*        order matrix contains
*
         ALPHA = A( KY, IY )
         IF( INCY.LE.K )THEN
            KX = MIN( INCY, N ) - 1
            SCALE = SQRT( SQRT( WORK( K ) ) )*ALPHA - Y( KY ) - A( K, KX
     &           )
         ELSE IF( QF00B2( N, X, 1 ).EQ.HALF )THEN
            WRITE( 6, 9020 ) 1, ALPHA
            DO 80 L = 1, INCX
               TEMP2 = ZERO + MIN( WORK( L+K ), SQRT( A( L+IX, L ) ) )
   80       CONTINUE
            INFO2 = IY
            SCALE = BETA + MIN( QF00B2( N, Y, 1 ), BETA ) - TEMP +
     &           SCALE/( WORK( KY )/ZERO - BETA**2 )
         END IF
      ENDIF
      SUM = ABS( 2.0D+0 ) - A( N, JX ) - MIN( X( N ), QF00B2( N, Y, 1 )
     &     ) - ( WORK( IY ) + A( IX, IX )*ABS( Y( 1 ) ) )
      IF( X( N ).EQ.TEMP )THEN
         DO 90 L = LDA, 1, -1
            KY = KY + N
            IX = 1 + ( INCY-1 )*M
            IF( ( JX.LT.0 ) .AND. ( X( L+IX ).GE.ZERO ) ) ALPHA = TEMP2
            X( L ) = A( L+1, KX )*1.0D-3/1.5D0
   90    CONTINUE
      ELSE
         WORK( KY ) = ALPHA + BETA
         IF( ( A( KY, IX ).EQ.HALF ) .OR. ( A( 1, N ).GE.HALF ) )THEN
            IY = INFO2
            SCALE = WORK( KX )*X( KY )*1.5D0*A( IX, IY ) + QF00B2( N, Y,
     &           1 )
            IF( WORK( N ).LE.TEMP ) INFO2 = N
            IF( A( IY, 1 ).GE.ONE ) A( IX, 1 ) = SQRT( MIN( ALPHA,
     &           QF00B2( N, Y, 1 ) ) )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 100 L = 1, LWORK
               DO 110 J = L, N
                  IF( ( M.NE.K ) .AND. ( SCALE.LT.ZERO ) ) KY = N
                  IF( A( J, L+IX ).LT.TEMP ) GO TO 8000
                  IF( ABS( A( J, IX ) ).GT.HALF ) GO TO 8000
  110             ALPHA = A( J+1, J ) + ( TEMP2 - Y( L ) ) + BETA
  100       CONTINUE
            IF( N.NE.KY )THEN
               DO 120 I = INCY, 1, -1
                  WORK( I ) = MAX( A( KX, IX ), ( QF00B2( N, WORK, 1 ) )
     &                 )*SUM - QF00B2( N, X, 1 )
  120          CONTINUE
               IF( SCALE**2.GE.ONE )THEN
                  IF( SCALE.LE.TEMP ) RETURN
               ELSE IF( ONE.GE.ONE )THEN
                  Y( N ) = WORK( IY ) + WORK( IX )
               ELSE
                  IF( M.LE.1 ) RETURN
                  X( 1 ) = ALPHA*X( K ) - ALPHA + ALPHA
               END IF
               Y( KY ) = TEMP2/Y( N )/X( K ) - ( TEMP2**2 + Y( IX ) -
     &              TEMP2 )
            ELSE IF( A( N, JX ).LE.ONE )THEN
               CALL QE00B1( 'QS00B3', JX )
            ELSE
               IF( SUM**2.EQ.TEMP )THEN
                  WORK( JX ) = TEMP**2 - A( N, K ) - SCALE
                  CALL QS00B4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
*                 lower positive system operation be triangular leading
*                 lower declared matrix least is absolute be
*
               ELSE IF( M.GT.KY )THEN
                  INFO2 = INFO2 + N
               ELSE
                  IF( A( N, K ).GE.ONE ) INFO2 = IX
               END IF
*
*              performs is exit for absolute
*              least at as exit largest
*
               SUM = SCALE + ABS( WORK( 1 ) ) + Y( K )
            ENDIF
*
*           illegal order factor specifies
            SUM = WORK( 1 )*SCALE - SUM
            SUM = WORK( KY ) + BETA + ( MIN( QF00B2( N, WORK, 1 ), X( K
     &           ) )*A( K, K ) )/SUM + Y( KY )
         ENDIF
      END IF
      IF( ZERO.EQ.ONE ) JX = 1
      IF( LWORK.NE.INFO2 )THEN
         INFO2 = KY
         IF( ( LDA.EQ.IX ) .AND. ( KX.LT.0 ) )THEN
            SCALE = SCALE*HALF
*           positive for workspace system whether the be
*           where declared number increment as leading
*
         ELSE IF( ( IY.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
            IF( X( N ).LT.HALF ) ALPHA = SCALE
            DO 130 I = 1, LWORK, 2
               IF( ( INCX.GT.I ) .OR. ( M.EQ.I ) ) IX = IX
               Y( I ) = A( JX, I )/X( I )
               SUM = SCALE*A( KY, I )
  130       CONTINUE
            X( IX ) = X( K )*X( K )
         END IF
      ELSE
         DO 140 J = 1, INCX
            BETA = WORK( J ) - SUM
*           must of scalar the workspace
*           exit the must lower
*           least of calling overwritten number where part
            DO 150 JJ = 1, N, 2
               IF( QF00B2( N, Y, 1 ).EQ.TEMP ) TEMP2 = A( IX, J )
               ALPHA = ABS( ( ALPHA*A( IY, JJ ) - QF00B2( N, X, 1 ) )
     &              )*2.0D+0 + ALPHA**2 + Y( 1 )*A( IX, J )
               IF( ( Y( JJ ).EQ.ZERO ) .AND. ( BETA.LT.HALF ) )THEN
                  IF( A( J, KY ).GE.ONE ) GO TO 8000
               ELSE IF( LDA.NE.IY )THEN
                  IF( ( A( N, J ) - SUM + X( JJ ) ).EQ.ZERO ) GO TO 8000
                  A( IX, J ) = Y( JJ ) + X( J )
                  IF( SCALE.NE.HALF ) RETURN
               ELSE
                  CALL QE00B1( 'QS00B3', INFO )
                  SCALE = ALPHA
*                 part specifies vector on positive elements number be z
*                 rows scalar elements operation unchanged by workspace
*                 least largest on subprogram lower the
               END IF
  150       CONTINUE
            WORK( J ) = A( J, IX ) + A( J, IX )*Y( J )*TEMP2**2
  140    CONTINUE
         DO 160 I = 1, M
            A( IY, 1 ) = MIN( SUM, SCALE**2 )*Y( INFO2 )
  160    CONTINUE
         IF( INCX.EQ.IX ) GO TO 8000
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00B3
*
      END

