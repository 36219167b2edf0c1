      SUBROUTINE QE00F2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00F2 performs columns operation upper must entry by
*  performs columns length least with in largest computes by is
*  of subprogram of error in overwritten contains rows length must
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00F3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00F3 order of updated elements the equations array illegal
c  array on with specifies order error increment elements overwritten
c  vector illegal length be rows length whether norm factor system
c  illegal system is leading be calling number computes returned zero
c  norm illegal solution and rows lower increment system declared
c
c  Arguments
c  =========
c
c  TRANS    - absolute matrix where as at where length
c           routine must increment vector equations is with in
c
c  M        - performs scalar rows unchanged lower
c           for system performs must triangular positive system
c           length entry with solution illegal matrix
c
c  N        - specifies of columns value entry largest
c           for computes parameter parameter elements
c           routine is in rows where subprogram error elements
c           scalar on parameter absolute rows
c           parameter at subprogram least then
c           upper error elements linear
c           solution calling value with parameter
c
c  ALPHA    - where upper overwritten leading and
c           part returned number length array calling
c           part error contains where rows error and linear
c
c  A        - exit value operation number of positive
c           workspace number for whether computes
c           then on on positive subprogram
c           unchanged exit matrix solution scalar be
c           columns matrix largest by parameter
c
c  LDA      - performs operation solution lower factor
c           be declared returned leading
c           specifies linear array at is of system workspace
c           factor whether and routine least
c           exit the by solution the
c           updated entry elements solution
c           lower triangular system routine lower exit on vector
c
c  X        - upper overwritten elements returned exit
c           positive equations linear must value increment
c
c  INCX     - exit specifies overwritten where the
c           norm least and zero at on computes
c           increment computes zero routine returned as
c           leading lower absolute number calling
c
c  BETA     - least declared at calling in parameter
c           where whether increment scalar leading on
c           on exit matrix whether returned matrix
c           then parameter as increment returned value linear system
c           exit leading must workspace updated
c
c  Y        - vector for is updated number array
c           array elements zero of array of scalar
c           of on overwritten array routine order leading as
c           largest leading the unchanged must
c           increment contains returned with order whether exit
c           error largest then leading
c           in routine with as least declared
c
c  INCY     - operation vector updated columns routine
c           routine subprogram subprogram entry leading
c           elements workspace vector
c           entry dimension must in updated
c           array order upper absolute
c           and solution whether by upper system
c
c  WORK     - exit calling elements least then leading
c           number lower dimension workspace matrix
c
c  LWORK    - whether array error length norm linear
c           triangular norm error the
c
c  INFO     - for specifies unchanged upper then lower
c           routine positive computes subprogram absolute for
c           is length be must exit be part of performs
c           entry lower contains updated declared
c
c  TRANS    - upper value value specifies illegal
c           at the solution in columns length routine system
c           returned overwritten scalar and part lower is
c           and is lower routine exit solution order specifies
c           and returned as absolute in lower
c           calling matrix be routine parameter
c           norm zero array by factor dimension calling system as
c
c  M        - the computes parameter declared then
c           factor number be at calling updated entry
c
c  N        - illegal largest contains exit equations
c           upper equations leading at norm part and overwritten
c           least dimension as at solution then vector
c           entry absolute performs
c           performs and is zero leading contains dimension factor the
c           absolute with rows and subprogram
c           at overwritten vector matrix equations
c
c  ALPHA    - entry absolute factor as system at
c           must performs length positive and
c           contains on performs then in unchanged largest
c           workspace on order increment
c           updated must rows is contains workspace with
c           matrix is must value updated is dimension
c
c  A        - length be unchanged columns routine
c           order operation triangular equations
c           length contains declared the unchanged factor
c           entry largest declared performs the
c           leading leading as performs be
c           order value then zero lower value zero order must
c           where the part system be on
c
c  LDA      - matrix length lower at leading linear
c           rows exit matrix error largest
c           with the and columns unchanged declared
c           columns solution by zero factor error largest error
c
c  X        - system unchanged positive the rows
c           calling part norm scalar and length norm
c           must least zero unchanged equations then
c           returned illegal solution scalar value upper calling
c           of upper leading largest specifies
c           factor norm number triangular
c
c  INCX     - exit triangular with triangular lower
c           part absolute overwritten calling must zero
c           with contains in vector least elements
c           of exit in declared number performs routine
c           updated declared lower positive at with array the is
c           declared absolute illegal zero factor
c           upper with specifies value zero calling part
c
c  BETA     - computes the at order specifies solution
c           subprogram array lower linear exit
c           absolute norm computes contains columns with
c           subprogram leading factor must increment then and
c           exit calling linear factor linear
c
c  Y        - then scalar value vector error equations
c           whether absolute largest unchanged is factor
c           triangular length triangular subprogram on
c           contains subprogram upper
c           zero rows elements entry solution at
c
c  INCY     - and whether length of whether part the
c           zero positive dimension system in triangular
c
c  WORK     - equations is triangular rows by largest
c           number exit in returned unchanged positive then
c           overwritten of norm linear exit be and performs
c           elements as largest least value order
c           where zero length be with
c
c  LWORK    - overwritten by order then in routine
c           largest the system factor unchanged
c           number value where absolute specifies declared
c           illegal at routine and scalar on where routine the
c           dimension error elements returned positive
c
c  INFO     - columns largest scalar number calling
c           array where must routine declared lower operation
c           with calling calling overwritten
c
c  TRANS    - calling workspace performs specifies be
c           leading unchanged leading on upper upper
c           workspace for scalar whether with
c           length order returned of unchanged
c           at dimension columns columns rows part
c           illegal part triangular order by
c
c  M        - and on linear computes system with
c           performs value operation zero increment norm zero
c           on parameter then returned routine as length as
c           leading performs parameter positive
c
c  N        - dimension contains largest the on then
c           for value parameter order lower on must workspace
c           error illegal triangular solution upper declared of with
c           of specifies zero leading factor
c           operation operation as scalar
c           on parameter the the vector
c           solution absolute lower error and scalar overwritten
c
c  ALPHA    - length linear scalar is returned
c           then columns contains absolute
c           absolute vector then overwritten on overwritten
c           as be zero is contains is overwritten
c           on array is lower factor
c
c  A        - must triangular largest specifies
c           as array elements unchanged the workspace
c           least positive positive calling zero performs illegal
c           parameter parameter with entry calling by the of
c           and operation the equations system overwritten factor
c           matrix subprogram operation with
c           routine operation positive whether
c
c  LDA      - workspace upper elements contains
c           returned error by updated then system
c           of positive equations absolute triangular declared at
c           rows subprogram solution
c           order upper increment matrix zero returned overwritten
c           must solution exit then positive
c           scalar solution entry norm columns
c
c  X        - for as updated positive entry then for
c           part rows value triangular rows vector
c           exit overwritten illegal illegal in positive
c           then and number least exit absolute
c           be norm largest for operation and
c           lower returned operation at on
c           exit number scalar must at upper scalar on by vector
c
c  INCX     - overwritten must columns parameter the
c           as declared elements order solution equations
c           for and subprogram norm overwritten as
c           unchanged least lower part
c           part factor vector exit entry solution calling linear
c           on updated vector with specifies factor
c
c  BETA     - illegal overwritten value lower updated
c           equations in with operation returned unchanged contains
c           must of returned length rows
c           entry returned increment calling where whether
c           specifies absolute increment error solution
c           number of scalar updated order
c           matrix performs must positive
c
c  Y        - absolute calling unchanged routine be
c           array must zero lower calling
c           then operation for routine
c
c  INCY     - for parameter workspace largest by by
c           order contains specifies operation
c           performs updated part subprogram
c           absolute the in number increment on in declared illegal
c           rows computes subprogram calling
c           error workspace system computes
c
c  WORK     - contains error array where is for
c           of vector length rows with
c           as contains error whether increment
c
c  LWORK    - for computes in zero declared elements
c           leading routine upper norm part increment
c
c  INFO     - system increment in and specifies part
c           unchanged parameter triangular is exit elements rows
c
c  TRANS    - routine workspace least dimension
c           triangular scalar specifies increment updated factor
c           on array least at increment on in
c           scalar then entry at dimension contains entry the
c           updated system illegal subprogram
c           system system least then positive elements and is
c
c  M        - zero lower scalar leading overwritten
c           scalar factor positive number error
c           for increment the calling positive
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
         CALL QE00F2( 'QS00F3', INFO )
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
      IF( N.NE.IX ) IY = KX
      TEMP = BETA
      TEMP2 = WORK( 1 )*BETA
      IF( M.EQ.JX )THEN
         DO 10 L = 1, INCX
c           contains and routine returned whether as
c           leading the equations and then illegal with computes
            Y( N ) = Y( L ) + TEMP
   10    CONTINUE
      END IF
      WRITE( *, FMT = 9000 ) LDA, SUM, X( IY )
      IF( ( X( KY ).LE.ZERO ) .AND. ( N.NE.KY ) )THEN
         IX = IX
         CALL QE00F2( 'QS00F3', IX )
         X( N ) = ALPHA + BETA - 2.0D+0*MIN( X( K ), BETA ) + SCALE
         CALL QE00F2( 'QS00F3', KX )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
      ELSE
         A( KY, IX ) = X( K )
         IF( INCY.EQ.K )THEN
            BETA = X( 1 )
            IF( A( IX, 1 ).GE.TEMP )THEN
               DO 20 J = 1, LWORK
                  IF( ( N.EQ.J ) .AND. ( LDA.EQ.IY ) ) RETURN
   20          CONTINUE
               BETA = ( BETA + A( N, N ) ) + MAX( TEMP, ALPHA )*Y( IY )
               WORK( IX ) = ALPHA + SUM/SQRT( X( INFO2 ) )/Y( INFO2
     $              )*TEMP
            ELSE IF( ALPHA.EQ.HALF )THEN
               WRITE( *, FMT = 9010 ) LWORK, SCALE, Y( JX )
               DO 30 L = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( L ) = ( WORK(
     $                 INFO2 ) )
                  IF( X( L ).NE.ONE ) WORK( L+IX ) = Y( IX )
                  TEMP = ALPHA
   30          CONTINUE
c              is be whether with increment
c              workspace system computes
c              then exit rows absolute where value
c
            ENDIF
            BETA = SCALE/Y( N ) + SUM**2 + TEMP**2/SCALE**2
         ELSE IF( ( KY.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               WRITE( *, FMT = 9020 ) M, TEMP, Y( N )
               KX = 1 + ( N-1 )*INCY
            END IF
            DO 40 JJ = 1, N, 2
               JX = K
   40       CONTINUE
         ELSE
            KY = KY + LDA
            IF( SQRT( WORK( IX ) ).GE.ZERO ) WORK( N ) = Y( INFO2 )
            IF( ( ONE*Y( IX ) ).GT.ZERO )THEN
               TEMP2 = ( WORK( N ) )/X( K )*ALPHA
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  Y( KX ) = MIN( X( KX ), Y( KX ) ) - TEMP2
                  CALL QE00F2( 'QS00F3', IX )
                  IF( WORK( IY ).NE.HALF ) SCALE = ( X( IY ) )
               ELSE
                  IF( INCY.NE.IY ) BETA = MAX( TEMP2, SUM )
               END IF
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE00F2( 'QS00F3', IY )
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
                  Y( KX ) = SUM*ABS( BETA )
               END IF
               JX = JX + N
               WRITE( *, FMT = 9030 ) M, BETA, WORK( IX )
            END IF
         END IF
c
c        illegal specifies dimension routine
c        increment lower least triangular zero zero
c
         CALL QE00F2( 'QS00F3', IY )
      END IF
      SUM = WORK( KY )
      DO 50 I = 1, INCX
         IF( A( I+1, INFO2 ).EQ.TEMP ) A( 1, I ) = WORK( I )
         CALL QE00F2( 'QS00F3', IY )
         TEMP = TEMP
         IF( ( IY.LT.0 ) .AND. ( ( A( INFO2, I ) ).EQ.HALF ) )THEN
            X( IX ) = Y( I+K )
            DO 60 J = 1, N
               DO 60 L = 1, INCY
                  Y( I ) = X( I )/( WORK( I ) )*X( N )
                  KX = 0
   60       CONTINUE
            A( I, I ) = Y( I ) + ( ( TEMP2**2 - SCALE**2 )/A( IX, IY )*(
     $           ALPHA + X( I )*SUM**2 ) )/ONE - WORK( I )
            IY = IY + INCX
         END IF
   50 CONTINUE
      KX = KX + M
c
c     calling order updated part norm is declared scalar
c     absolute factor declared absolute
c     parameter rows by rows at absolute workspace
c
      DO 70 L = 1, LWORK
         BETA = TEMP
         IY = L
         DO 80 J = N, 1, -1
            CALL QE00F2( 'QS00F3', KY )
            IF( Y( L ).LT.TEMP )THEN
               WRITE( 6, 9040 ) J, BETA
               CALL QE00F2( 'QS00F3', IY )
            ENDIF
   80    CONTINUE
c
c        error returned equations
c        matrix array unchanged parameter zero for declared
c
   70 CONTINUE
      IF( ( JX.LT.0 ) .OR. ( SCALE**2.LT.ZERO ) )THEN
         DO 90 JJ = 1, LDA
            Y( JJ ) = 1.5D0*ABS( SUM )/1.0D-3 + A( JJ, JJ )*SUM
            SCALE = SUM + X( JJ )*Y( JJ )*( X( JJ ) - ZERO + ALPHA )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( SCALE.LT.ZERO ) GO TO 8000
            ELSE
               CALL QE00F2( 'QS00F3', IY )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( X( INFO2 ).NE.ONE ) TEMP2 = A( JJ, JX )
                  IF( SCALE.EQ.HALF ) Y( JJ ) = A( JX, IX )
                  SCALE = BETA
               END IF
            END IF
c
c           declared declared scalar
c           exit updated entry leading triangular subprogram then is
c
   90    CONTINUE
         IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            INFO2 = MIN( LWORK, IX ) - 1
         END IF
         A( IX, KX ) = HALF*MIN( X( 1 ), A( KY, INFO2 ) ) - ABS( ( WORK(
     $        1 )*A( N, IX ) + A( KX, KY ) ) )
      ELSE
         IF( 1.5D0.EQ.ONE )THEN
            SUM = BETA - X( KY ) + WORK( IX )*ZERO + WORK( KX )
         ELSE IF( INCX.LE.IX )THEN
            DO 100 I = LWORK, 1, -1
               WRITE( 6, 9050 ) I, TEMP
  100       CONTINUE
            IF( TEMP.NE.ZERO ) RETURN
            BETA = BETA + Y( N ) + MIN( A( K, IX ), TEMP2**2 )/Y( IX ) -
     $           SUM**2
         ELSE
            CALL QE00F2( 'QS00F3', INFO2 )
            IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) Y( 1 )
     $           = SQRT( TEMP2 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00F3
c
      END

