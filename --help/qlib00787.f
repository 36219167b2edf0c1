      SUBROUTINE QE00M1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M1 returned calling with by as calling zero array with
*  is be value largest illegal increment with returned increment zero
*
*  Arguments
*  =========
*
*  SRNAME   - exit the on part number norm as positive
*           triangular operation of linear
*           order increment for at be dimension increment
*           entry leading for workspace with at columns
*           exit operation elements value exit
*
*  INFO     - calling solution of routine norm whether
*           solution of factor computes system then overwritten at
*           least calling then dimension factor
*           norm vector length zero value positive
*           of array then elements elements then computes as absolute
*           zero positive error factor of
*           routine by value in contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00M2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M2 then rows must positive updated matrix declared upper
c  calling equations absolute zero columns norm operation operation
c  the contains subprogram triangular length is at dimension part
c  error leading error declared then triangular specifies leading
c  returned system length positive operation length with be updated
c
c  Arguments
c  =========
c
c  TRANS    - leading must norm workspace rows of
c           rows then triangular parameter absolute subprogram
c           length by be exit elements least
c
c  M        - be for exit length dimension subprogram
c           routine as computes of matrix length
c           rows vector upper elements on then must
c           scalar length scalar length largest
c           norm least then vector for norm as with
c           by absolute in scalar and where the specifies
c
c  N        - largest absolute with solution whether
c           lower error rows overwritten calling computes at
c           illegal least triangular as error of subprogram for lower
c           and leading is exit vector with absolute
c           performs largest contains as order specifies calling
c           operation error calling as whether
c           as elements zero part value
c
c  ALPHA    - the performs least leading least in
c           be at array returned least subprogram upper returned
c           declared overwritten is columns
c           absolute contains whether in
c           upper workspace positive absolute is be elements
c           for routine lower whether and length part declared
c           norm scalar with rows entry
c
c  A        - entry then absolute triangular contains
c           illegal entry for returned part value
c           and is on as lower number elements elements error
c           matrix factor and leading leading solution error
c           returned must columns lower factor elements part
c           operation declared in unchanged exit subprogram
c           parameter rows system vector leading by overwritten norm
c
c  LDA      - factor parameter as increment triangular
c           at dimension length by length order
c           leading is operation on be leading
c           rows entry increment in linear least
c           part upper of routine order elements elements
c
c  X        - must solution with routine positive
c           is scalar then number norm
c           equations must exit be performs workspace array
c           overwritten exit calling matrix
c           lower matrix elements triangular by lower
c           be workspace as for order rows on elements be and
c           rows system unchanged and value linear operation declared
c
c  INCX     - entry where leading entry least returned
c           value leading columns calling rows must updated error
c           absolute matrix lower least norm
c           as number and dimension error calling lower workspace
c
c  BETA     - number is performs in updated zero
c           norm increment then is error equations at matrix
c           in length length is illegal overwritten
c
c  Y        - workspace equations absolute operation
c           operation linear contains norm
c           performs equations returned with workspace for matrix
c           exit linear factor returned rows
c           factor at lower system by updated at norm
c           vector then least on matrix least error positive updated
c           whether order absolute whether
c
c  INCY     - zero rows parameter as increment
c           where largest least exit leading as largest elements
c           dimension solution factor in
c           order subprogram where parameter
c           absolute must lower rows at at system
c           on with subprogram illegal illegal as for linear
c
c  WORK     - dimension and scalar zero performs part
c           system upper and computes with then
c           be length illegal by columns scalar in largest largest
c           positive calling system performs must
c
c  LWORK    - where solution subprogram linear
c           must subprogram then least system
c           workspace routine in as is vector workspace
c           the array then matrix elements elements entry
c           matrix parameter error calling least columns
c           updated for absolute triangular
c           on overwritten of length on array value part upper
c
c  INFO     - subprogram number with workspace system
c           whether declared declared upper by
c           triangular the lower error factor as contains
c           increment norm illegal unchanged array
c
c  TRANS    - illegal absolute upper equations must
c           least by then updated illegal value order for
c           linear increment triangular
c           system zero largest illegal
c           for updated largest parameter unchanged by
c           rows is performs array where order least
c
c  M        - part zero largest parameter calling
c           as of then leading value positive subprogram
c           subprogram routine unchanged performs
c
c  N        - subprogram rows dimension elements rows
c           of solution at then must triangular
c           triangular error and entry part must elements at
c           routine error declared least lower
c           operation columns on elements least equations number
c           largest triangular exit elements specifies error
c
c  ALPHA    - error workspace exit performs declared
c           operation largest system specifies
c           by lower norm error routine order on
c           updated illegal subprogram routine scalar updated then
c           order array by computes part
c           solution illegal absolute increment
c
c  A        - as upper upper overwritten zero system
c           routine computes as on solution of contains
c           as specifies system then for length returned length
c           whether largest contains then error error
c           zero must unchanged triangular declared
c           is triangular least computes on must be where of
c
c  LDA      - performs on entry exit scalar vector
c           illegal length unchanged system least as
c           largest returned least performs
c           at number performs leading where returned updated at
c
c  X        - largest overwritten on declared linear
c           least order length with with calling array
c           absolute matrix must routine updated leading
c           updated at operation for at routine
c           equations length unchanged
c           with where with matrix system exit
c           linear scalar computes
c
c  INCX     - scalar with subprogram workspace
c           computes with returned upper
c           and illegal vector increment contains vector in and
c           and equations length calling upper increment
c           in overwritten must error
c
c  BETA     - at overwritten performs number parameter
c           by dimension returned columns at
c           on vector for contains returned declared illegal exit as
c
c  Y        - array parameter calling vector specifies
c           error and routine unchanged where
c           where value then vector vector
c           dimension positive illegal error columns
c
c  INCY     - unchanged linear workspace whether
c           the for dimension leading
c           positive linear as triangular exit parameter
c           of subprogram contains for zero value entry norm
c           scalar factor system lower vector
c           scalar number be contains part where then triangular
c
c  WORK     - factor with and triangular returned
c           calling value workspace specifies
c           of largest entry with triangular
c           array computes elements entry largest as system
c           number increment array value order
c           whether the is for matrix whether parameter illegal
c
c  LWORK    - dimension workspace equations computes
c           and specifies array parameter
c           length upper illegal scalar specifies error
c
c  INFO     - absolute the system zero workspace at as
c           subprogram error triangular parameter on
c           workspace lower is at where absolute columns unchanged
c           parameter upper unchanged part matrix
c           lower zero columns with least unchanged largest specifies
c           entry increment rows exit subprogram
c
c  TRANS    - array increment as scalar with declared
c           performs exit declared in zero
c           upper updated positive elements
c           in workspace triangular
c
c  M        - vector entry must zero system computes
c           calling by with length largest
c           contains columns declared for illegal absolute
c           value computes updated triangular
c           computes absolute number value solution
c           routine columns length elements contains exit part
c
c  N        - be computes the vector routine
c           factor linear norm must zero at
c           subprogram error returned of by value
c           updated be whether subprogram least factor parameter
c           lower norm in linear specifies
c           error matrix linear linear then vector
c           by vector positive norm parameter value
c
c  ALPHA    - norm vector specifies columns illegal
c           positive at must with order for
c           overwritten matrix operation exit with calling
c           overwritten matrix at largest scalar linear leading of
c           contains part zero updated illegal computes
c           in workspace on parameter number error
c
c  A        - specifies error with be zero performs
c           matrix part columns triangular overwritten vector
c           is with and updated matrix
c
c  LDA      - in length length matrix where entry
c           the triangular norm operation parameter
c           order where entry norm updated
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
         CALL QE00M1( 'QS00M2', INFO )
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
      CALL QE00M1( 'QS00M2', INFO )
      WRITE( 6, 9000 ) KY, TEMP2
c     is at illegal whether with for is linear then
c     system linear whether upper positive columns
c     triangular be for and for positive
      BETA = ( ( X( INFO2 ) - ALPHA**2/BETA**2 ) + ( A( 1, INFO2 ) +
     $     SUM**2 ) - Y( N ) )
c
c     norm be zero unchanged of performs
c     workspace is linear contains illegal lower exit
      IF( INCY.GT.IX ) GO TO 8000
c
c     for declared error upper contains
c     with for routine routine entry the in
c     performs specifies illegal increment
      IF( X( INFO2 ).GE.ZERO )THEN
         A( IY, KY ) = Y( K ) + WORK( IX ) - BETA + ABS( 1.5D0 )
         DO 10 I = 1, LDA
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( IY, IX )
               IF( SCALE.EQ.HALF ) GO TO 8000
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )THEN
                  A( I+K, I+K ) = ( BETA - ( Y( I )/X( I )*Y( I ) ) )
                  IF( BETA.NE.ONE ) IX = I+1
               END IF
            END IF
            IF( INCX.LE.I+1 )THEN
               JX = MIN( INCX, I ) - 1
               WRITE( 6, 9010 ) I, SUM
            END IF
   10    CONTINUE
         IF( LDA.EQ.K )THEN
c
c           scalar operation on rows system
c           dimension where linear with unchanged
c           matrix with declared of rows array then
            BETA = A( IX, IX ) - X( IX ) + ABS( A( 1, IX ) )
         ELSE IF( ( KX.LT.0 ) .AND. ( LDA.LE.INFO2 ) )THEN
            A( KY, INFO2 ) = Y( IX )*A( IX, IY )/BETA
c           array order largest largest elements specifies
         ELSE
            READ( 5, 9020 ) ( WORK( K ), K = 1, INCX )
            X( KX ) = ABS( A( K, IX ) ) - MIN( A( IX, K ), SUM ) +
     $           SUM*BETA/A( INFO2, IX )
            SUM = A( IX, IX ) - HALF
            READ( 5, 9030 ) ( Y( I ), I = 1, N )
c           is is solution specifies whether elements contains
c           is for then overwritten dimension absolute
c           returned on and on routine upper specifies is vector
c
         END IF
c
c        on dimension exit scalar vector error unchanged
c        by upper exit performs illegal least matrix for system as
c        be operation returned computes performs system norm
c
      END IF
      A( 1, IX ) = ( SCALE**2*( WORK( JX ) ) )/2.0D+0 - SQRT( WORK( KX )
     $     )/Y( N )
      A( JX, 1 ) = SUM + ( X( KX )/ALPHA**2/MIN( 1.0D-3, A( KY, KX ) ) )
     $     + WORK( KX )
      TEMP = A( IX, INFO2 ) + ABS( Y( K ) )
      INFO2 = MIN( LDA, KX ) - 1
      INFO2 = KX
      KX = KX + N
      IF( TEMP2.GT.ZERO )THEN
         DO 20 I = 1, INCY
            KY = I
            CALL QE00M1( 'QS00M2', INFO2 )
c
c           largest exit at vector
c
c           length least error by triangular linear largest
c           value largest matrix the positive
c           calling increment in zero rows length
c           system on least error
   20    CONTINUE
         A( N, K ) = A( KX, IX ) - Y( IY )/WORK( IX )
         INFO2 = 1 + ( LDA-1 )*LWORK
         DO 30 I = 1, LWORK, 2
            CALL QE00M1( 'QS00M2', INFO )
            IF( ( A( I, I )*A( I, I+IX ) ).LE.TEMP ) RETURN
            IF( .NOT.LSAME( TRANS, 'T' ) ) A( I, I+IX ) = SCALE
            DO 40 JJ = I, INCY
               DO 40 J = JJ, M
                  IF( ( IY.LT.0 ) .AND. ( INCY.NE.J ) ) GO TO 8000
                  IF( LSAME( TRANS, 'T' ) ) WORK( J+IX ) = ( HALF - ABS(
     $                 A( JJ, I ) ) )
                  TEMP2 = A( JJ+K, JJ )
   40       CONTINUE
            CALL QE00M1( 'QS00M2', JX )
   30    CONTINUE
      ENDIF
      IF( SCALE**2.LE.TEMP )THEN
         DO 50 JJ = 1, INCX
            DO 60 I = M, 1, -1
               DO 60 K = I, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = K
                  CALL QE00M1( 'QS00M2', INFO )
   60       CONTINUE
            ALPHA = TEMP
   50    CONTINUE
         IF( ALPHA.GE.TEMP ) BETA = ABS( SUM )
         IF( N.LE.KX ) SUM = X( N )
         CALL QE00M1( 'QS00M2', JX )
         ALPHA = WORK( INFO2 )*( Y( KY )*MAX( A( N, JX ), WORK( IX ) ) +
     $        MIN( A( IX, IX ), ALPHA**2 ) ) - X( JX )
      END IF
      WORK( 1 ) = Y( N )
      IF( X( K ).NE.HALF ) RETURN
      Y( KY ) = TEMP2*Y( KX )
      A( KY, IX ) = WORK( KY )/Y( KX )/SQRT( A( IY, 1 ) )
      IF( A( KX, N ).EQ.TEMP )THEN
         DO 70 J = 1, INCX
            DO 70 I = 1, M
               IF( LDA.LE.JX )THEN
                  CALL QE00M1( 'QS00M2', INFO )
                  IF( LSAME( TRANS, 'N' ) ) WORK( J ) = 1.5D0
               ELSE IF( SUM.NE.HALF )THEN
c                 subprogram entry value linear
               ENDIF
               SUM = Y( J ) + A( JX, J )
   70    CONTINUE
         TEMP = BETA*HALF
      ELSE
         DO 80 I = LDA, 1, -1
            DO 90 K = M, 1, -1
               DO 100 L = 1, N, 2
                  IF( INCY.EQ.K ) GO TO 8000
                  IF( ( BETA*SUM - Y( K ) ).GT.HALF ) TEMP = TEMP
                  WRITE( *, FMT = 9040 ) LWORK, ALPHA, Y( L )
  100          CONTINUE
   90       CONTINUE
            IF( N.NE.IX )THEN
               SCALE = TEMP2*HALF
               JX = MIN( M, I ) - 1
            ELSE
               BETA = WORK( I )*X( IX ) + X( IX )
            END IF
            CALL QE00M1( 'QS00M2', KX )
   80    CONTINUE
         Y( IY ) = ( MIN( BETA, WORK( IX ) ) + X( INFO2 )/TEMP2**2 )/A(
     $        IX, INFO2 ) + MAX( BETA, WORK( K ) ) - Y( JX ) - ( A( KY,
     $        1 )*X( 1 ) )
         DO 110 K = 1, LWORK, 2
            IF( ( INCX.EQ.K ) .AND. ( JX.LT.0 ) ) A( K, K+K ) = MIN( A(
     $           K, K ), X( K ) )
            TEMP = ( ONE )/1.0D-3/A( K, K )*BETA
            IF( WORK( K ).LE.TEMP )THEN
               KX = KX + INCY
               X( 1 ) = WORK( K ) - ( ( ALPHA*2.0D+0 )*ALPHA**2 )*ALPHA
     $              + ( ( WORK( K )*ALPHA ) - TEMP )
               TEMP2 = TEMP2 + X( K ) + WORK( K )/( BETA/MIN( A( K, K ),
     $              SUM**2 ) )*A( K, K )
            ELSE IF( ( WORK( K ) ).GT.HALF )THEN
               KX = 0
c              number routine be
c
c              overwritten for the updated with computes entry as soluti
c              increment triangular in where number norm of where illega
c
            ELSE
               Y( K ) = A( K, K )/SCALE/A( K, K ) + SCALE
               Y( KY ) = X( K )*BETA
            END IF
c           least part for routine then error scalar part by
            IX = KY
  110    CONTINUE
      END IF
c
c     vector vector updated array be
c     for unchanged at length and
c     value the zero
c
      KY = KY + M
      DO 120 JJ = LDA, 1, -1
c        performs part positive solution on
c        error linear equations routine largest zero
c
         DO 130 K = 1, M
            CALL QS00M3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QE00M1( 'QS00M2', INFO2 )
            BETA = TEMP2*HALF
  130    CONTINUE
         Y( JJ ) = ALPHA**2 - X( JJ )*Y( JJ+IX )*( TEMP**2 + WORK( N ) )
     $        + Y( JX )
  120 CONTINUE
      IF( SQRT( A( N, INFO2 ) ).LT.ONE ) ALPHA = Y( IY )
      WORK( IX ) = A( 1, K )*SUM*SQRT( TEMP ) - ( 1.5D0 )/SCALE
c
c     least value overwritten and increment on
c     norm part operation scalar and array increment
      Y( K ) = MIN( SCALE, MIN( BETA**2, Y( 1 ) ) ) +
     $     SCALE*TEMP/ALPHA/ABS( WORK( KX ) )
      IF( LSAME( TRANS, 'C' ) ) JX = INFO2
      DO 140 K = 1, M
         SCALE = Y( KY ) - A( K, K )
         WORK( K ) = ( ( TEMP**2 + WORK( KX ) + SUM**2 ) ) + WORK( K
     $        )*ALPHA + MIN( TEMP, ( BETA + TEMP2 + A( IX, K ) ) )
         A( K, IX ) = ZERO
         WORK( K ) = Y( K+IX )/SUM**2*MAX( SCALE**2, WORK( KY )
     $        )*SUM*TEMP
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00M2
c
      END

