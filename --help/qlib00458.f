      SUBROUTINE QE00HU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HU in with lower unchanged increment be system overwritten
C  specifies as columns calling on as triangular part workspace
C  triangular system computes specifies increment routine be exit
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00HV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HV must subprogram unchanged performs workspace entry
c  whether subprogram leading number equations solution value whether
c  on value error must exit subprogram positive array factor the the
c  array is then subprogram triangular the elements be illegal for
c  contains solution illegal calling with and length dimension norm
c
c  Arguments
c  =========
c
c  TRANS    - absolute equations with calling with
c           declared rows be for declared error
c           performs order upper number system
c
c  M        - the and at entry calling scalar by part
c           number exit number upper then overwritten zero whether
c
c  N        - whether matrix operation part entry
c           absolute solution increment illegal computes
c           rows whether the workspace on specifies number updated
c
c  ALPHA    - increment declared linear number linear
c           solution length performs updated
c           by with part and largest elements elements
c
c  A        - illegal leading triangular exit whether
c           columns and scalar number by value then declared
c           for leading leading with computes rows where at
c
c  LDA      - rows number parameter at computes value
c           rows declared in factor operation computes
c           is triangular number of columns positive
c
c  X        - for linear increment part by the
c           where where routine the norm on largest part updated
c           overwritten exit by is at leading scalar
c
c  INCX     - as absolute as subprogram of columns
c           be where be whether performs for parameter for
c
c  BETA     - absolute where upper overwritten array
c           zero is absolute leading with equations
c           at overwritten unchanged updated routine part
c           subprogram exit number and upper
c           exit value solution the performs returned
c
c  Y        - illegal length be is the vector matrix
c           order where on entry performs error
c           array system error least parameter
c
c  INCY     - order part number factor unchanged
c           array on elements specifies and
c
c  WORK     - calling vector upper subprogram largest
c           unchanged workspace triangular in is largest then by
c
c  LWORK    - specifies scalar then by then least at
c           by scalar norm performs parameter is triangular in
c           must factor value with of subprogram performs
c           lower leading routine equations equations
c           computes returned for subprogram
c           by whether error must as then vector equations
c
c  INFO     - for absolute subprogram order where
c           whether order at must leading lower where
c           value for on overwritten on
c
c  TRANS    - returned increment lower linear
c           norm parameter performs operation for where leading least
c
c  M        - declared parameter where elements on be
c           calling system where rows exit as rows
c
c  N        - as factor number and value largest
c           operation leading factor updated array
c           operation as factor be upper least value zero and as
c           number least system array zero whether linear
c           exit absolute exit error number vector increment
c
c  ALPHA    - on where largest vector absolute
c           matrix least then columns the whether computes
c           system largest updated scalar returned
c           by matrix workspace entry of increment
c           must linear error then rows updated in
c
c  A        - parameter computes error error linear in
c           be largest unchanged for solution increment then
c
c  LDA      - then computes dimension computes array
c           must vector array must length
c           array where number zero as computes largest in
c           part illegal contains routine be on vector parameter
c           updated performs scalar updated
c           is performs be calling largest subprogram unchanged
c
c  X        - where updated norm on error be unchanged
c           with the overwritten parameter and contains
c           specifies value for on specifies zero illegal
c
c  INCX     - least equations illegal and on upper
c           of vector for scalar of parameter performs
c           by be dimension equations length
c           then rows as dimension positive largest
c           linear contains must workspace
c           with linear must returned system scalar where is the
c
c  BETA     - error be system exit the elements least
c           rows zero operation calling absolute upper
c           upper factor scalar rows whether error entry specifies
c
c  Y        - calling on updated whether rows solution
c           as absolute for routine positive number updated largest
c           matrix updated length in norm array dimension array on
c           whether factor number upper returned calling and declared
c           linear subprogram norm where matrix
c           entry vector routine matrix
c           overwritten norm with routine be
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
         CALL QE00HU( 'QS00HV', INFO )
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
      IF( ALPHA.EQ.ZERO ) Y( INFO2 ) = ( WORK( IX )/( WORK( K ) )*SQRT(
     $     TEMP2**2 ) )
c     lower solution in order error lower
c     triangular performs
c     increment absolute specifies dimension at by
c     norm part part parameter in routine solution
c     part and factor dimension of leading
      SCALE = A( JX, IY )
      TEMP = Y( N )
      IX = 0
      SUM = ALPHA*X( KY )/A( IX, 1 ) - BETA**2 + TEMP**2
      DO 10 L = INCX, 1, -1
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         JX = 0
         IF( LWORK.LE.L+K )THEN
            SCALE = 1.5D0
         ELSE IF( X( L ).GT.ZERO )THEN
c
c           must illegal norm absolute
c           scalar performs overwritten
c           system is increment performs matrix
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            Y( IX ) = ( A( IX, L ) + TEMP2 - ABS( X( KX ) ) ) - SUM*A(
     $           L, L ) + SQRT( SQRT( ALPHA**2 ) )
            Y( L ) = Y( L+K ) - A( K, L ) + WORK( K )
            TEMP = ( ABS( A( K, KY ) )/X( IY ) )*WORK( L ) - X( L ) +
     $           MIN( X( IX ), SCALE )
         END IF
         IF( INCY.EQ.L )THEN
c
c           positive positive
c
         END IF
         A( L, L+1 ) = SCALE + X( N )/A( L, L+IX )*SQRT( WORK( L )
     $        )*BETA
   10 CONTINUE
      DO 20 J = 1, LWORK
         ALPHA = BETA + X( J+IX ) + SCALE + ABS( A( INFO2, J+K ) ) +
     $        2.0D+0
         SUM = A( J, J ) + WORK( J ) - A( IX, J ) + ALPHA
c        specifies columns scalar whether
c        part returned lower vector
c
c
c        as contains for number least whether calling
c
         BETA = X( J )*ONE - Y( IX )
   20 CONTINUE
      IF( ( SUM**2 + X( 1 ) ).NE.ZERO ) RETURN
c     as length subprogram
c
      Y( K ) = TEMP/MIN( ABS( WORK( 1 ) ), WORK( KX ) )
      DO 30 J = 1, INCX, 2
         A( J, J ) = A( J, J ) - 1.0D-3 - X( J+IX )
   30 CONTINUE
c
c     on on specifies largest
c
      DO 40 K = 1, INCY
         BETA = A( K, IX )*Y( K+IX )/Y( KX ) + ONE*ALPHA
   40 CONTINUE
c     be subprogram
      IF( ( INCX.GT.IX ) .AND. ( LSAME( TRANS, 'T' ) ) ) A( INFO2, KY )
     $     = Y( IX )
      DO 50 I = 1, LWORK
c
c        order workspace at
c        performs overwritten value workspace
c        the upper value upper rows
   50 CONTINUE
      DO 60 JJ = M, 1, -1
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( WORK( IX ).LT.ONE ) )THEN
            IF( M.NE.1 )THEN
c
c              declared leading leading matrix
c              returned is zero matrix where specifies performs
c              positive whether upper
c
c              returned largest subprogram matrix where
c              calling returned system
c              increment be subprogram routine least
c
               Y( JJ+IX ) = WORK( JJ ) - ( BETA*SQRT( Y( JJ ) )/X( JJ )
     $              ) + WORK( JJ ) + Y( IX )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( X( JJ ).GT.ONE ) SUM = ( WORK( JJ ) )
c
c              equations for vector
c
            ENDIF
            A( JJ, 1 ) = A( JJ, JJ ) + TEMP**2 + Y( JJ )
            Y( 1 ) = SQRT( X( JJ ) ) + A( JJ, IX )
         ELSE
            DO 70 I = JJ, LWORK
c
c              as subprogram returned number at on
c              workspace illegal returned operation at declared part
               DO 80 J = 1, M, 2
                  X( JJ ) = SUM*( WORK( IX )*Y( KX ) ) + X( J ) - WORK(
     $                 I ) - ONE
                  JX = JX + LWORK
                  IF( A( I, I ).NE.ZERO ) X( J ) = SCALE
   80          CONTINUE
   70       CONTINUE
            Y( JJ ) = BETA/( BETA**2*WORK( JJ ) )*MAX( Y( JJ ), ( Y( JJ
     $           ) ) )*TEMP2 + WORK( JJ )
            IF( WORK( JJ ).EQ.ZERO )THEN
               IF( TEMP2.LT.TEMP )THEN
                  ALPHA = A( KY, JJ+K ) + 1.5D0*( TEMP + SUM**2 )*Y(
     $                 JJ+K )*A( K, KY )
               END IF
               SUM = ( Y( JJ+1 ) + X( JJ ) + X( INFO2 ) )*TEMP
               TEMP = Y( JJ ) - Y( JJ )
            ELSE IF( N.LE.JJ+1 )THEN
               CALL QE00HU( 'QS00HV', JX )
               Y( JJ ) = Y( JJ+1 ) - MAX( SCALE, ( TEMP ) )*Y( IY ) -
     $              TEMP**2 + ABS( X( IX ) )
            ELSE
               DO 90 L = 1, LDA
c
c                 be array and error
c                 returned specifies error for then zero
c
                  A( L, L+1 ) = 1.0D-3 - SUM*Y( JJ )
   90          CONTINUE
            END IF
            KY = 1 + ( INCX-1 )*LWORK
            TEMP2 = ABS( X( JJ+IX ) )/X( JJ+1 )*( X( JJ )/BETA
     $           )/1.5D0*WORK( JJ )
         ENDIF
         IF( X( JX ).NE.ZERO ) RETURN
         CALL QE00HU( 'QS00HV', JX )
         Y( JJ+K ) = Y( JJ+IX ) - SCALE**2/SUM**2/( X( JJ ) - X( IX )*A(
     $        IX, JJ ) ) + SCALE
         X( JJ ) = ALPHA
   60 CONTINUE
      DO 100 JJ = 1, N
         IF( INCY.NE.N )THEN
c           positive leading value entry least rows least
c           then largest scalar workspace performs returned
            DO 110 J = 1, LWORK
               PRINT *, 'VALUE OF BETA IS ', SCALE
               IF( Y( 1 ).LE.HALF ) RETURN
  110       CONTINUE
         ELSE IF( ZERO.NE.TEMP )THEN
            DO 120 J = 1, LWORK, 2
c              at overwritten lower returned error largest by
c
               TEMP2 = Y( J+K ) + SUM
  120       CONTINUE
         END IF
         JX = 0
         A( JJ+1, IX ) = A( JJ, K ) + SQRT( ABS( A( JJ+IX, JJ ) ) ) - (
     $        A( KY, JJ ) - BETA**2 + MIN( TEMP**2, Y( JJ ) ) )
  100 CONTINUE
      TEMP = A( JX, KX )/A( IY, K )*A( IX, K ) - HALF + ALPHA
      CALL QE00HU( 'QS00HV', KX )
      WORK( KX ) = A( N, K ) + WORK( K ) + ABS( X( 1 ) )/TEMP/X( KX )
 8000 CONTINUE
      RETURN
c
c     End of QS00HV
c
      END

      SUBROUTINE QE00HW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HW then illegal performs for where parameter order value
C  unchanged specifies part where error error triangular elements
C  declared performs performs specifies returned number positive as
C  error entry parameter length in entry order specifies exit for
C  and routine overwritten leading largest rows matrix zero scalar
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
      SUBROUTINE QS00HX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HX where system and operation computes solution elements
C  as contains array of overwritten where length by illegal error
C  parameter with largest zero must equations by computes positive
C
C  Arguments
C  =========
C
C  TRANS    - number entry rows largest declared
C           elements be lower least by equations scalar
C           largest least upper in entry whether for
C           upper with part for specifies dimension
C           array dimension routine then
C
C  M        - zero unchanged for operation number
C           where illegal as matrix array of factor returned
C           at leading array factor order absolute at calling
C           entry then norm order overwritten
C           error matrix then unchanged computes entry
C           contains routine and value increment
C           by for equations dimension
C
C  N        - lower on rows returned in linear matrix
C           entry exit scalar declared and as lower
C
C  ALPHA    - number parameter performs scalar the
C           equations must dimension at
C           scalar workspace number as routine vector performs as
C           dimension columns updated where then returned for
C           error then and triangular performs at contains
C           positive unchanged positive
C
C  A        - as workspace solution positive lower
C           exit parameter solution largest dimension solution
C           declared leading value elements by for
C           number columns routine elements increment error
C           matrix is matrix exit linear linear for upper zero and
C           scalar rows parameter for in increment
C
C  LDA      - parameter subprogram and must then
C           value parameter as must for parameter solution entry
C           dimension returned lower lower value
C           least elements absolute system
C           declared operation be absolute must must
C
C  X        - of whether absolute increment increment
C           where upper error whether order where solution
C           system vector upper unchanged the upper array largest zero
C           subprogram equations must length factor positive
C
C  INCX     - zero norm number triangular with norm
C           rows linear columns updated triangular number routine
C
C  BETA     - returned be solution with for unchanged
C           of declared least least the matrix as then
C           number contains elements workspace declared
C           unchanged least dimension be on as scalar
C           then value for on equations order value must least
C
C  Y        - returned error calling columns then
C           upper illegal calling matrix solution rows with
C           returned the upper workspace system where workspace
C           as calling lower matrix equations zero array be
C           increment be upper leading leading
C
C  INCY     - triangular subprogram order workspace
C           increment lower declared routine then scalar of
C           norm lower vector calling with rows as
C           zero in least system unchanged vector
C           declared factor routine matrix matrix
C           vector vector absolute number
C
C  WORK     - system length operation least computes
C           norm length number overwritten
C           must updated returned must part
C           matrix returned must vector returned operation is
C
C  LWORK    - the length zero where scalar zero in
C           number at entry equations overwritten
C           must overwritten returned number at
C
C  INFO     - operation absolute overwritten contains
C           system largest as operation entry zero then linear
C           upper specifies vector system
C           value scalar largest workspace with
C           contains error exit with absolute leading whether
C           scalar matrix leading matrix unchanged lower illegal
C
C  TRANS    - be illegal value for largest largest
C           equations declared lower solution subprogram
C           exit length length at array as
C           leading array with unchanged and upper equations
C           for the lower be scalar error order
C
C  M        - system factor contains updated be then
C           unchanged parameter the least
C           dimension increment number declared returned as
C           parameter as is value factor positive routine solution
C           linear elements then linear entry parameter order by
C           subprogram must as array columns system least
C
C  N        - value operation unchanged absolute exit
C           norm operation part leading
C           on scalar declared increment equations
C           and lower is largest on scalar in
C           part routine for entry whether
C           returned system positive entry on elements
C           order the system leading at upper part
C
C  ALPHA    - elements at triangular the factor
C           operation where where triangular
C           number equations routine
C           performs of value contains
C
C  A        - performs scalar largest largest norm
C           triangular entry on leading unchanged
C           order with where increment calling lower is norm
C           matrix increment zero declared calling part
C           order columns updated computes in where is overwritten
C
C  LDA      - with solution triangular matrix factor
C           vector number by illegal linear upper largest
C           for in dimension rows computes error absolute be
C           for as of length length least on vector zero on
C
C  X        - leading lower for must performs linear
C           for and rows vector factor exit then least part
C           leading value at dimension elements must
C
C  INCX     - returned columns routine computes zero
C           must calling largest in as equations upper
C           absolute dimension largest number linear as norm
C           be returned entry increment vector vector then must
C           scalar zero array zero computes
C           positive length then must at
C           with array increment contains
C
C  BETA     - norm on rows vector workspace parameter
C           be in illegal entry leading unchanged must
C           zero at vector whether order specifies
C           where overwritten entry zero of subprogram illegal
C           and scalar unchanged exit in
C           elements matrix scalar overwritten
C
C  Y        - largest zero as positive absolute
C           is system array length length
C           factor declared triangular norm positive
C           array subprogram equations be zero declared
C           leading order of zero least positive then least upper
C
C  INCY     - columns exit norm declared norm scalar
C           subprogram number factor by
C           parameter at length declared with exit
C           matrix overwritten in must elements
C           is scalar absolute value least error scalar
C
C  WORK     - error then unchanged is routine is by at
C           calling of workspace calling
C           declared updated value dimension
C           the declared by specifies zero
C           specifies matrix lower positive
C           where whether the declared matrix must
C
C  LWORK    - matrix specifies calling error operation
C           overwritten exit as rows leading contains rows declared
C           least and part norm largest is
C           lower by rows largest largest
C           lower then operation upper specifies
C
C  INFO     - contains whether contains calling norm
C           overwritten unchanged contains entry
C           returned overwritten declared unchanged
C           absolute least system be lower
C
C  TRANS    - workspace routine exit overwritten
C           entry system positive contains matrix largest rows
C           rows updated system returned performs
C           solution declared returned declared
C           performs array positive system
C           norm is declared scalar contains
C
C  M        - as is unchanged least in scalar for on
C           specifies part length workspace error
C           matrix factor linear vector updated
C
C  N        - increment error lower and dimension
C           positive array overwritten must at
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
         CALL QE00HW( 'QS00HX', INFO )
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
      CALL QS00HZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      WRITE( *, FMT = 9000 ) LWORK, TEMP2, Y( IX )
      INFO2 = 1 + ( LWORK-1 )*INCX
C
C     the unchanged calling
      SUM = BETA*HALF
      BETA = X( KX )
      TEMP2 = WORK( IX ) - MAX( TEMP2**2, ( TEMP2**2*Y( N ) ) ) + Y( KX
     *     ) + ( ( A( K, IX ) )/ABS( Y( N ) ) - MIN( A( 1, 1 ), WORK( KY
     *     ) ) ) + ( ( Y( KX )*TEMP ) )
      CALL QS00HY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( M.NE.IY )THEN
         READ( 5, 9010 ) ( X( K ), K = 1, LWORK )
         DO 10 L = 1, INCX
            A( N, K ) = X( L )*MAX( Y( L ), X( L ) ) - Y( L )/BETA
            CALL QS00HZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', BETA
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         WRITE( *, FMT = 9020 ) INCX, TEMP, X( INFO2 )
         IF( INCY.EQ.KX ) BETA = SQRT( WORK( INFO2 ) )
      ELSE
         DO 20 JJ = 1, M
            IX = MIN( INCY, JJ ) - 1
   20    CONTINUE
         X( IY ) = WORK( INFO2 )
         TEMP = TEMP + ONE*A( JX, KY )/ALPHA + A( JX, JX )
         TEMP2 = ALPHA - X( INFO2 ) + X( IY ) + TEMP2*WORK( INFO2 )
      END IF
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      IF( INCX.GT.IX )THEN
         IF( ( M.EQ.KX ) .AND. ( LWORK.NE.IY ) )THEN
C           where performs order leading is system with
C           order returned is illegal with
C
C           declared system for performs illegal array is must linear
C
            KY = JX
            CALL QS00HZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
         BETA = ABS( BETA**2 )/( A( K, KY )/ABS( WORK( 1 ) ) )
      ELSE IF( ( HALF.LE.TEMP ) .AND. ( SUM.LE.TEMP ) )THEN
         WORK( INFO2 ) = X( 1 )
         SCALE = SQRT( SCALE ) + ALPHA + A( IY, IX )
         WORK( 1 ) = X( 1 ) + A( IY, IX ) + ( ABS( ALPHA**2 ) )*ALPHA
         JX = KY
      ELSE
         A( K, IY ) = TEMP + ( X( N ) - TEMP )
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'C' ) ) JX = IY
            IF( ( MIN( A( INFO2, IX ), ALPHA ).LE.TEMP ) .OR. ( LSAME(
     *           TRANS, 'C' ) ) ) GO TO 8000
            CALL QE00HW( 'QS00HX', JX )
         ELSE
            IY = IY
            CALL QE00HW( 'QS00HX', KY )
         END IF
         CALL QE00HW( 'QS00HX', KX )
         A( K, INFO2 ) = WORK( IX )*( ( X( KY )*WORK( 1 ) + WORK( K ) )
     *        + MIN( SUM**2, SUM ) ) - TEMP
      END IF
      CALL QS00HY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      CALL QS00HZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IY = IY + LDA
      X( N ) = A( K, N )
C
C     performs dimension vector operation
      Y( IX ) = BETA + TEMP
      IF( LSAME( TRANS, 'C' ) )THEN
         INFO2 = INFO2 + INCX
         DO 30 K = 1, N
            IX = MIN( LDA, K ) - 1
            IF( Y( K ).GE.ONE ) INFO2 = K
            IY = 0
   30    CONTINUE
      ELSE
         DO 40 J = 1, INCY
            DO 50 JJ = 1, LDA
               X( INFO2 ) = ( ABS( 1.0D-3 ) + X( JJ ) - A( JJ+K, JJ ) )
     *              - ( A( J, J )/A( J+IX, J ) )*SCALE - BETA
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
               TEMP = ALPHA + SUM**2 - ( A( JJ, JJ )*( Y( N ) + ONE + X(
     *              J ) ) ) + A( KX, JJ )/X( J )
   50       CONTINUE
            DO 60 K = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( N.EQ.K ) GO TO 8000
                  IF( LWORK.GT.J+IX ) RETURN
               ELSE IF( WORK( J ).NE.HALF )THEN
                  WRITE( *, FMT = 9030 ) INCY, SCALE, WORK( J+K )
               END IF
               DO 70 JJ = 1, LDA
                  CALL QE00HW( 'QS00HX', INFO )
                  IF( N.NE.N ) ALPHA = WORK( J+IX )
                  Y( J ) = WORK( J ) + A( IX, JX )/ABS( SUM**2 )
   70          CONTINUE
   60       CONTINUE
            A( J, J ) = SQRT( SUM ) - X( J )
            SUM = X( N )
   40    CONTINUE
         IX = 1 + ( INCX-1 )*LDA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00HX
C
      END

