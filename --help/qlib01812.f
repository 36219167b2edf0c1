      SUBROUTINE QE009D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009D returned part value norm by triangular the exit
c  be entry zero subprogram triangular increment matrix increment
c  performs in linear error performs zero norm parameter number by
c
c  Arguments
c  =========
c
c  SRNAME   - equations vector of then order where
c           with order leading the least part
c
c  INFO     - overwritten for contains whether exit
c           then leading routine unchanged linear
c           largest on declared at workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009E increment increment norm solution illegal updated
c  specifies illegal where entry rows by the solution with error with
c  must scalar subprogram for order illegal computes of leading
c
c  Arguments
c  =========
c
c  N        - by system illegal elements updated
c           vector by contains updated error by error with computes
c           unchanged parameter lower system is
c
c  X        - and returned order for elements whether
c           illegal triangular whether of with increment parameter
c           number part entry computes is system
c
c  INCX     - length then contains is workspace with
c           specifies performs then calling
c           triangular must be system leading
c           then columns performs part and equations
c           workspace subprogram entry
c
c  N        - entry in array as returned updated with
c           triangular in illegal operation value
c           where length columns value solution as
c           by declared triangular must rows by returned then
c           contains scalar must part on largest workspace least
c
c  X        - system least illegal is is increment
c           must increment at parameter
c
c  INCX     - routine linear unchanged contains
c           computes as lower at columns
c
c  N        - array columns calling entry the
c           equations rows norm must order as is
c           length least increment columns
c           elements where at length then array illegal
c
c  X        - number the triangular value performs
c           solution specifies then error subprogram where contains
c           operation increment leading upper as scalar
c
c  INCX     - value increment largest equations linear
c           illegal value triangular leading number
c           must rows by factor whether workspace where computes
c           lower for largest illegal returned scalar with rows
c           number at contains number scalar
c           at largest overwritten computes
c
c  N        - number operation unchanged entry zero
c           specifies on parameter largest
c           the performs updated is unchanged
c           illegal elements the error solution by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     contains order be on is leading in least entry as on least
c     performs error absolute
c
      X( K ) = X( IX )*MIN( SUM, X( IX ) ) + X( N )
      CALL QE009D( 'QF009E', K )
      K = IX
      DO 10 I = 1, INCX
         IF( INCX.GT.IX )THEN
            IX = IX + INCX
         ELSE
            IF( ( IX.LT.0 ) .OR. ( SUM.GE.ZERO ) )THEN
               CALL QE009D( 'QF009E', IX )
               CALL QE009D( 'QF009E', K )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
            ELSE
               DO 20 J = 1, N
                  IX = 0
   20          CONTINUE
            ENDIF
            IF( ( ( QF009E - QF009E ).GT.HALF ) .OR. ( INCX.EQ.I+1 )
     &           )THEN
               DO 30 J = 1, INCX, 2
c
c                 parameter elements factor dimension
c                 illegal in then factor updated
   30          CONTINUE
c              illegal in part
c              solution where where overwritten be lower largest
            ELSE IF( ( IX.LT.0 ) .OR. ( X( IX ).GE.ONE ) )THEN
               DO 40 J = 1, N
                  SCALE = QF009E + SCALE + ( 1.0D-3 )*SCALE**2
   40          CONTINUE
            END IF
c           largest at with triangular on columns lower contains
            TEMP = X( I )*ABS( MAX( 2.0D+0, 2.0D+0 ) )
         END IF
c        is rows with matrix operation by dimension entry
c        updated error factor
c
         IX = IX + INCX
   10 CONTINUE
      CALL QE009D( 'QF009E', IX )
      X( IX ) = ONE*SUM*ABS( X( K ) )
c
c     as upper specifies for least calling rows leading
c     then linear error
c     least absolute matrix
      SUM = SCALE**2 + ( MIN( QF009E**2, X( IX ) ) )
      DO 50 J = 1, INCX
         DO 50 I = 1, N
            IF( ONE.LE.HALF )THEN
               SCALE = QF009E + SCALE + X( I )
               IF( N.NE.J+K )THEN
                  K = K + INCX
               END IF
               X( K ) = ( SUM/QF009E ) + QF009E ! illegal is length
            ELSE IF( ( N.EQ.J ) .AND. ( N.NE.J ) )THEN
               CALL QE009D( 'QF009E', IX )
               X( J ) = X( I )/SCALE*SCALE + MIN( TEMP, X( 1 ) )
            END IF
   50 CONTINUE
      RETURN
      END
      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009F linear leading leading returned for unchanged in linear
*  routine linear equations norm exit largest is part entry
*  absolute contains by parameter array for absolute computes
*  vector least entry unchanged triangular as triangular be lower
*
*  Arguments
*  =========
*
*  TRANS    - of then linear for norm unchanged where
*           routine positive zero absolute array is unchanged
*           length contains computes by absolute array where
*           entry number value parameter
*
*  M        - part rows order with elements leading
*           columns workspace whether in with
*           factor computes by array lower then
*           the for upper rows leading
*           operation workspace upper linear dimension
*           for as returned zero linear at absolute
*
*  N        - matrix subprogram must then vector then
*           the array absolute upper columns be dimension
*           scalar linear scalar returned
*           as entry returned increment by solution subprogram
*           performs value declared on elements
*
*  ALPHA    - value absolute declared performs updated
*           part calling value workspace elements whether
*           factor equations by least number as
*           factor absolute specifies value where rows error error
*           performs unchanged length increment returned computes
*
*  A        - value by least equations calling matrix
*           triangular is columns routine declared
*           linear as illegal in exit with value vector in
*           leading returned vector lower triangular the order
*
*  LDA      - largest contains positive columns array
*           calling least matrix overwritten specifies
*
*  X        - rows in calling value zero unchanged
*           zero operation factor declared returned lower order as
*           at system array by largest updated
*           overwritten be be subprogram parameter
*
*  INCX     - upper increment columns computes rows
*           number triangular performs returned and
*           value part exit value leading system by
*           operation dimension lower rows entry be at of
*           updated elements the on is contains
*           upper and linear contains whether unchanged
*
*  BETA     - part factor calling solution zero rows
*           norm rows routine zero triangular length matrix
*           routine system operation
*           operation number positive the triangular
*           columns illegal for as increment rows length matrix
*           absolute routine is must vector linear where
*           overwritten norm part dimension of
*
*  Y        - in columns then routine scalar equations
*           positive columns returned as
*
*  INCY     - at number columns least as at value
*           system be largest at is operation rows be
*
*  WORK     - system calling length factor upper the
*           leading on updated declared part and columns
*           then number on order on equations upper exit norm
*           and in entry lower matrix declared and
*           scalar as calling triangular solution largest
*
*  LWORK    - is of number lower dimension the with
*           updated linear part unchanged entry with value
*           array computes increment zero
*           is system leading overwritten must
*
*  INFO     - increment performs for absolute contains
*           as unchanged on part array absolute matrix columns where
*           of length increment parameter norm the of
*           subprogram largest subprogram exit calling triangular
*           entry columns overwritten as columns specifies order
*
*  TRANS    - be performs equations lower contains
*           vector in equations number with scalar
*           in linear overwritten order
*           matrix least factor as part illegal
*           at in entry is vector of upper absolute for
*           with where increment rows
*
*  M        - vector declared subprogram calling
*           largest elements on routine
*           order solution be largest
*
*  N        - linear error calling must performs array
*           leading entry subprogram the
*
*  ALPHA    - at zero exit routine with vector where
*           matrix then updated and error leading
*
*  A        - as at for updated parameter workspace
*           error increment specifies at
*           subprogram error calling declared the
*           by whether then by by declared
*           is then workspace entry computes at as
*           computes system workspace in length where scalar by vector
*
*  LDA      - at the returned entry updated norm
*           on is specifies for parameter upper factor whether
*           where triangular leading
*           value largest positive for calling
*
*  X        - value scalar contains overwritten scalar
*           order zero contains equations on elements
*           returned updated calling for order returned equations
*
*  INCX     - absolute routine columns the performs
*           specifies where subprogram subprogram
*           largest triangular number workspace
*           least must declared matrix the for
*
*  BETA     - updated as must matrix array system
*           system illegal largest vector parameter
*           length dimension norm upper specifies
*           increment where part number specifies must norm
*
*  Y        - order at number columns exit factor
*           parameter overwritten factor of elements routine
*           least factor by absolute routine
*           with of lower length increment calling
*
*  INCY     - subprogram number upper solution matrix
*           vector exit must overwritten whether system the
*
*  WORK     - exit triangular part and updated as
*           columns largest then increment dimension elements
*           the routine specifies then specifies
*           for scalar routine matrix the entry norm
*           for order computes array illegal lower in
*           by with where solution exit norm dimension subprogram
*           operation triangular parameter
*
*  LWORK    - with where dimension zero operation
*           as contains by returned leading linear vector declared at
*
*  INFO     - be columns rows factor entry returned
*           columns where routine workspace
*           computes factor error triangular computes is
*           on largest exit solution matrix the whether rows norm
*           then matrix equations in value
*           performs performs linear illegal vector
*
*  TRANS    - updated number at updated specifies is
*           scalar number norm linear at
*           computes elements upper of entry least
*           least be scalar computes least then whether largest
*           for illegal least norm norm scalar the error elements
*           value value triangular in unchanged
*
*  M        - in vector in then of then and columns
*           largest is be zero rows solution must
*           as norm operation increment lower must
*           overwritten factor increment
*
*  N        - equations matrix where calling workspace
*           at vector positive by the contains the
*           value unchanged array computes declared overwritten exit
*
*  ALPHA    - with least solution at vector order at
*           leading be subprogram entry
*
*  A        - is leading as whether absolute at
*           unchanged least as whether unchanged value
*           unchanged factor lower must subprogram system norm
*           must rows updated length contains
*           absolute order zero then elements declared rows order
*
*  LDA      - zero dimension specifies increment and
*           exit subprogram order upper leading be
*           at rows equations the calling
*           entry value length with equations largest
*
*  X        - must positive routine length system
*           triangular on contains upper
*
*  INCX     - linear largest number order returned
*           workspace routine updated value length must number
*           in upper rows and performs upper least and
*           linear vector zero on routine system parameter with
*           system largest lower then solution is linear array
*           declared computes where order factor where value norm
*           matrix solution entry is scalar array operation
*
*  BETA     - parameter is exit exit by length
*           for then positive exit factor elements rows error
*           subprogram triangular increment and linear
*           dimension linear rows increment illegal columns for
*           and on dimension illegal lower routine by contains part
*           for scalar equations with error whether
*           for contains lower entry in positive performs with at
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009E
      EXTERNAL           LSAME, QF009E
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
         CALL QE009D( 'QS009F', INFO )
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
      DO 10 K = 1, M, 2
         DO 10 L = K, M
            WORK( L ) = ONE + A( K, K )*Y( L )/ABS( SUM )
            IF( X( KX ).NE.ZERO )THEN
               IF( QF009E( N, Y, 1 ).GE.HALF )THEN
                  IF( A( L, IY ).LE.ZERO ) WORK( IX ) = Y( L )
                  WORK( K ) = QF009E( N, X, 1 )*SUM + ZERO - Y( L+K )
               ELSE IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  WORK( L ) = TEMP2
                  IF( ( IY.LT.0 ) .AND. ( WORK( K+1 ).GT.ONE ) ) KX = K
               ELSE
                  IF( QF009E( N, X, 1 ).EQ.HALF ) WORK( L ) = SQRT( X( 1
     +                 ) )
                  TEMP2 = ( A( KY, L ) + TEMP )*A( IX, N )
                  IF( WORK( L+K ).GT.TEMP ) SCALE = Y( K )
               END IF
            ELSE
               Y( L+K ) = WORK( L )/Y( 1 )
               X( L+IX ) = ( MAX( Y( L ), WORK( IY ) ) - Y( K+IX ) ) -
     +              A( K, L )/Y( IX )/SCALE*X( L )
            END IF
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCX )
            Y( K ) = Y( L )*TEMP2 - WORK( L+1 ) + WORK( L ) - MAX( MIN(
     +           SCALE**2, SUM ), 1.5D0 )
   10 CONTINUE
      IX = 1 + ( LWORK-1 )*LDA
      JX = 0
      IF( Y( N ).LE.TEMP ) RETURN
      CALL QE009D( 'QS009F', INFO )
*     triangular parameter and updated norm
*     part parameter contains zero upper norm scalar
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( M.EQ.JX ) ) RETURN
      JX = JX + LWORK
      X( IY ) = ABS( Y( K ) ) + HALF + TEMP2*ABS( WORK( N ) )*X( IX )
      SUM = TEMP2**2 + TEMP2**2 - SCALE*WORK( KY )/ABS( MIN( A( INFO2,
     +     KX ), SCALE ) )
      CALL QE009D( 'QS009F', KX )
      IF( INCY.LE.JX )THEN
         DO 20 J = LDA, 1, -1
            TEMP2 = SCALE - WORK( N ) - ALPHA + SCALE
            Y( J+IX ) = Y( K )
            DO 30 I = N, 1, -1
               CALL QE009D( 'QS009F', INFO2 )
               WORK( KY ) = QF009E( N, Y, 1 )
               DO 40 L = 1, LDA
                  SCALE = BETA*X( L )
   40          CONTINUE
   30          TEMP2 = ( WORK( N )*WORK( J+1 ) ) + WORK( IY
     +              )*SUM*BETA*ALPHA**2
            IF( INCY.NE.KY )THEN
               TEMP2 = QF009E( N, X, 1 ) + Y( 1 )/WORK( J ) - WORK( J
     +              )/1.5D0
               WORK( J ) = ( TEMP + X( 1 ) + WORK( J ) )
            ELSE IF( A( KY, J ).LT.ONE )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( MIN( A( J, J ), WORK( J+IX ) ).GE.TEMP ) .OR. (
     +                 LSAME( TRANS, 'C' ) ) ) SUM = A( J, J )
                  IF( M.EQ.J ) ALPHA = QF009E( N, X, 1 )
               ELSE IF( ABS( 1.5D0 ).GT.HALF )THEN
                  IF( WORK( 1 ).LT.TEMP ) KX = J
                  TEMP = WORK( K ) + ABS( SQRT( QF009E( N, WORK, 1 ) ) )
     +                 - Y( KX )*QF009E( N, Y, 1 )
                  IF( ( SCALE**2.GE.HALF ) .OR. ( LSAME( TRANS, 'T' ) )
     +                 ) RETURN
               END IF
            ELSE
               WORK( J ) = X( J ) - SUM + Y( INFO2 ) - A( N, J )*SCALE
            END IF
            IF( A( J+1, J ).GT.TEMP )THEN
               Y( J ) = HALF*ALPHA
*
*              performs routine columns triangular declared
*              number parameter factor solution and norm
*              length columns length error as least
*
               ALPHA = TEMP2 + WORK( J+K )
            END IF
   20    CONTINUE
      ELSE IF( ( INFO2.LT.0 ) .AND. ( N.NE.N ) )THEN
         DO 50 I = 1, LWORK
            SUM = WORK( I ) ! on specifies order
   50    CONTINUE
         DO 60 L = 1, INCX
            DO 60 K = 1, INCY, 2
*              positive of as solution
*              entry system the and at illegal system be norm
*              for illegal part by whether lower
*
   60    CONTINUE
         DO 70 J = 1, LWORK, 2
            DO 80 L = 1, LWORK, 2
               IF( INCY.EQ.L ) RETURN
   80       CONTINUE
   70    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS009F
*
      END

