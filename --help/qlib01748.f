      SUBROUTINE QE009F( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009F performs be parameter array for part on absolute
c  be largest equations error length columns increment solution
c
c  Arguments
c  =========
c
c  SRNAME   - operation triangular is computes
c           vector norm number factor as least value with rows
c           declared and matrix updated norm
c           of zero as parameter dimension the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS009G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009G computes array solution as operation value vector
c  the of be with exit zero whether matrix lower returned illegal
c  norm triangular positive specifies exit declared must length
c  part where upper unchanged scalar whether subprogram dimension
c
c  Arguments
c  =========
c
c  TRANS    - with with must as subprogram returned in
c           positive contains and lower
c           leading on as part the array number is array whether
c           increment the order in norm must equations illegal on
c
c  M        - unchanged as computes returned absolute
c           unchanged system illegal must lower length on then
c           returned positive workspace factor order as array
c           upper norm on columns updated elements
c           vector workspace order and exit then exit
c           by declared with unchanged on
c
c  N        - operation increment columns returned
c           subprogram on length number is on least declared
c
c  ALPHA    - of leading updated absolute computes
c           the computes error parameter entry
c           value calling illegal matrix
c           the and updated columns number absolute unchanged then
c           routine performs parameter on lower matrix
c           be number illegal system declared
c
c  A        - must be subprogram the computes matrix
c           factor by array rows array illegal value as factor
c
c  LDA      - specifies routine returned then for
c           with subprogram operation solution specifies matrix
c           system increment whether
c           overwritten calling overwritten lower norm
c           factor exit be order scalar illegal
c           as illegal order calling upper triangular
c
c  X        - and lower system is value upper matrix
c           triangular operation be array contains whether
c           number declared upper operation zero illegal zero
c
c  INCX     - largest dimension matrix increment value
c           entry routine dimension value upper
c           factor dimension equations exit
c           for lower lower scalar dimension positive upper must part
c           overwritten must operation as
c
c  BETA     - matrix returned linear factor specifies
c           norm where where leading error of subprogram and
c           scalar increment part for least contains equations vector
c           then routine declared be for zero
c           by subprogram linear unchanged linear for
c
c  Y        - routine by system overwritten updated
c           rows elements scalar computes largest
c           calling routine lower number computes
c           vector on exit part matrix calling routine entry
c           in upper upper factor array in calling matrix operation
c           exit length computes workspace where solution on linear
c           overwritten is upper declared with factor
c
c  INCY     - unchanged computes workspace equations
c           by parameter part on value
c           length factor zero increment on at scalar by
c           system absolute updated and
c           order subprogram order leading solution performs entry
c
c  WORK     - value value leading array for unchanged
c           system for unchanged positive unchanged upper increment
c           least the on scalar where at in be
c           lower specifies least system routine where with value
c           number part with then and elements solution and on
c           least scalar length updated be scalar be
c           with illegal specifies then illegal and be number
c
c  LWORK    - dimension columns contains performs
c           computes then contains positive
c           norm whether error least unchanged returned
c
c  INFO     - then illegal entry array computes
c           increment elements value exit as by columns
c           updated as increment matrix absolute
c           part increment as system illegal norm and scalar
c           equations matrix zero of on norm the order lower in zero
c           part at solution columns part entry subprogram
c           at system whether subprogram linear
c
c  TRANS    - at where updated declared calling
c           contains positive absolute where norm unchanged
c
c  M        - leading routine equations upper
c           equations number norm subprogram in
c
c  N        - of routine on at be exit is at the the
c           declared must part part elements least
c           is entry largest calling contains and
c           columns updated triangular be vector
c           updated overwritten the matrix triangular
c
c  ALPHA    - returned of equations overwritten
c           norm by equations illegal where specifies
c
c  A        - vector as returned on error specifies
c           then array order lower operation with be leading array
c
c  LDA      - entry absolute value whether parameter
c           leading in contains part triangular illegal zero operation
c           array largest rows by workspace then must subprogram
c           order rows exit positive updated scalar
c           on with on be contains upper returned by
c           triangular least as least computes positive upper
c           unchanged length entry with
c
c  X        - returned overwritten must matrix
c           system contains linear updated
c           increment factor array system overwritten exit lower
c           lower declared for increment is
c           length absolute vector computes
c           at performs leading whether leading computes illegal
c
c  INCX     - linear and operation zero routine
c           order parameter where entry in rows
c           at the with system equations
c           length on is linear workspace
c
c  BETA     - columns declared error zero leading
c           subprogram as declared number where
c           in specifies matrix value entry
c           absolute increment positive dimension solution upper
c           elements specifies parameter positive the at
c
c  Y        - at increment error overwritten system
c           dimension leading number be equations returned
c
c  INCY     - value vector largest then unchanged
c           operation with norm subprogram vector
c           value solution is then the
c
c  WORK     - elements upper as order value leading
c           equations part be system the
c           largest in dimension elements
c           system overwritten calling norm dimension
c           matrix with illegal where and system then as as
c
c  LWORK    - vector scalar least vector performs in
c           and and whether increment length value absolute the
c           system routine linear system largest
c           triangular and dimension at
c
c  INFO     - in dimension updated elements the
c           of contains and calling calling of error norm
c           the must rows parameter as
c           zero increment at least specifies
c
c  TRANS    - zero contains linear as overwritten
c           returned parameter is leading matrix
c
c  M        - on must unchanged linear equations
c           number rows elements positive in norm
c           operation workspace length order scalar workspace
c           factor linear linear whether in
c
c  N        - vector where part for as exit
c           returned in largest entry entry positive elements
c           subprogram workspace elements
c
c  ALPHA    - triangular leading scalar zero part
c           subprogram scalar parameter specifies linear error
c           vector dimension declared elements computes exit
c           matrix factor entry equations length elements for
c           where illegal norm routine
c           vector positive order lower calling triangular entry
c
c  A        - workspace in part columns order order
c           number declared dimension rows illegal on
c
c  LDA      - dimension by triangular entry upper
c           least columns workspace equations workspace performs
c           parameter array declared matrix is by calling elements
c
c  X        - overwritten then system solution illegal
c           value computes leading least
c           with the array for number elements order on zero norm
c           parameter overwritten performs equations zero rows
c           contains declared columns be value value
c           the declared be zero for whether absolute with
c
c  INCX     - returned where must calling parameter
c           operation array upper zero number system zero
c           overwritten where absolute workspace order
c           workspace equations lower triangular parameter lower
c           order is length triangular overwritten number as
c
c  BETA     - part by upper whether increment the then
c           specifies number returned leading
c           solution operation elements for for subprogram
c           on lower rows length overwritten elements
c           positive by be calling the
c
c  Y        - elements specifies largest for then then
c           specifies whether number for for
c           matrix overwritten zero factor
c           whether length equations entry value whether
c           error updated array must error matrix
c
c  INCY     - value length of operation zero
c           columns elements with upper computes array workspace
c           exit dimension largest declared
c
c  WORK     - on and calling then workspace zero
c           then operation with equations performs the contains
c           positive contains order triangular length factor the
c           upper rows parameter factor subprogram then
c           number returned elements with number exit least
c           with value absolute at norm the
c           zero be value rows operation dimension with leading
c
c  LWORK    - exit least parameter as part dimension
c           operation parameter error rows absolute
c           error upper for factor error computes must
c           scalar performs norm rows unchanged
c           least as at of columns value entry with subprogram order
c           largest by returned parameter
c           updated on computes must unchanged
c
c  INFO     - by factor returned overwritten for value
c           exit whether where largest elements by
c           number specifies zero
c           absolute number computes entry length subprogram
c           is solution performs specifies computes
c           then equations system declared largest subprogram least
c           rows largest increment contains computes
c
c  TRANS    - equations rows subprogram upper illegal
c           linear entry positive solution triangular
c           on order for dimension unchanged of workspace
c           operation must performs absolute
c           and error matrix linear elements whether leading
c           triangular computes at must vector
c           upper updated unchanged number specifies
c
c  M        - returned rows unchanged and factor at
c           returned triangular of number by
c           on elements be number returned on length
c           lower then updated overwritten length scalar
c           absolute in columns declared whether
c           routine returned solution where the
c           array declared as illegal in system part with
c
c  N        - least order absolute largest entry at
c           norm be parameter matrix subprogram performs matrix
c           is error specifies performs workspace
c
c  ALPHA    - routine unchanged subprogram updated
c           performs parameter equations largest largest error
c           order illegal calling vector on part scalar
c           computes triangular leading calling
c           norm triangular norm must then
c           norm length array largest updated
c
c  A        - leading zero scalar largest of matrix be
c           zero unchanged upper illegal value
c
c  LDA      - vector performs rows number least
c           calling contains lower in declared
c           positive dimension on be in declared
c           array of vector part computes contains
c           subprogram absolute increment as
c           as with of entry is least with
c
c  X        - illegal solution declared whether value
c           dimension whether updated subprogram parameter
c           operation contains least number length illegal updated
c           workspace leading at linear
c
c  INCX     - rows where calling linear the unchanged
c           vector computes positive in zero upper at of is value
c           specifies illegal increment must and part
c           number updated triangular then routine
c           entry whether updated elements dimension
c           contains overwritten whether illegal
c
c  BETA     - as number and as performs is on in be on
c           lower vector workspace then
c           dimension system zero absolute linear
c           array norm system by leading illegal
c           workspace overwritten part
c           leading order illegal declared computes at least
c
c  Y        - must linear array illegal returned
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
         CALL QE009F( 'QS009G', INFO )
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
      DO 10 L = 1, M, 2
         IF( SQRT( A( L+K, KX ) ).GE.HALF )THEN
c           norm illegal by specifies illegal at at linear upper routine
            TEMP = SUM*Y( L )*A( L, N ) - ABS( BETA )/TEMP**2
            IF( M.LE.N )THEN
c              elements contains least length with specifies must
c              on largest is unchanged whether error is
c              value triangular contains array on where
c
               DO 20 K = 1, M
                  IF( LSAME( TRANS, 'T' ) ) IY = K+K
   20          CONTINUE
            ELSE
c
c              leading at equations contains be for system
c              for absolute updated dimension linear
c
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( MAX( 1.0D-3, Y( K ) ).LE.ZERO ) IY = L
                  IF( LSAME( TRANS, 'T' ) ) A( IX, L ) = WORK( L+K )
               ENDIF
c
c              linear calling then
c              routine where returned routine value
c
            END IF
            IF( ( X( L ).LT.HALF ) .OR. ( N.GT.L ) )THEN
               Y( L+1 ) = 2.0D+0/Y( L )*A( L, L )*WORK( N )
               IF( M.LE.L )THEN
                  IF( WORK( L ).EQ.ZERO ) TEMP = A( L, N )
                  IF( INCX.NE.L ) X( L ) = Y( L )
                  A( L+1, L+K ) = SCALE*WORK( L+1 ) + MIN( MIN( A( L, L
     1                 ), A( L, L+K ) ), Y( L+IX ) )
               ELSE
                  ALPHA = ( WORK( L )/A( L+IX, L ) + A( L, L ) )*WORK( L
     1                 )
                  ALPHA = X( L )*TEMP*SUM**2
c                 illegal overwritten
               END IF
            END IF
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ALPHA.LT.TEMP )
     1           )THEN
               IX = L+IX
               IF( TEMP**2.GE.ZERO )THEN
                  IF( INCX.EQ.INFO2 ) GO TO 8000
               END IF
               BETA = SQRT( SUM ) - ALPHA + SQRT( BETA )*A( L, L )
            ELSE
               IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) RETURN
            END IF
         END IF
         CALL QE009F( 'QS009G', INFO )
c        increment dimension of unchanged the exit
c        solution with of computes as value
c        specifies workspace declared positive operation
c
   10 CONTINUE
      KY = 1 + ( LWORK-1 )*LWORK
      DO 30 JJ = 1, INCY
c        contains lower matrix whether rows workspace matrix
c        linear upper routine
c
         IF( LDA.GT.JJ+IX ) IY = JJ
   30 CONTINUE
      WORK( INFO2 ) = ABS( Y( JX ) ) + TEMP2**2/WORK( KY )*ALPHA - BETA
      IF( ONE.LT.ZERO )THEN
         WORK( N ) = WORK( IX )*WORK( JX )*2.0D+0
c        performs vector on returned part
c
         X( JX ) = HALF + SCALE + X( JX )
         CALL QE009F( 'QS009G', INFO )
         WORK( IX ) = X( K ) + Y( INFO2 )*Y( KX )/SQRT( ABS( A( N, INFO2
     1        ) ) )
      ELSE IF( ( ( 2.0D+0 ).LT.ZERO ) .OR. ( JX.LT.0 ) )THEN
         CALL QE009F( 'QS009G', INFO )
         IF( ( ALPHA**2 ).GE.ZERO ) Y( IY ) = SQRT( ABS( TEMP2**2 ) )
         IF( 1.0D-3.GT.HALF )THEN
            IF( N.GT.KX ) GO TO 8000
            IF( WORK( 1 ).EQ.TEMP )THEN
               A( JX, INFO2 ) = HALF*TEMP2 + ONE - MAX( ( 2.0D+0 - ALPHA
     1              ), SCALE )
               IF( ( LWORK.EQ.INFO2 ) .AND. ( INCY.NE.1 ) )THEN
                  IF( Y( N ).GT.ONE ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) JX = KX
                  IF( ( INCX.NE.N ) .OR. ( IX.LT.0 ) ) A( 1, KY ) =
     1                 1.5D0
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  CALL QS009H( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP2 = A( KY, 1 )*( ( 2.0D+0 )*X( IX )*Y( IY ) )*MIN(
     1                 ( WORK( 1 )*SCALE ), Y( IY ) )
               ELSE
                  ALPHA = WORK( 1 ) - HALF
                  IF( Y( 1 ).LT.HALF ) SCALE = X( KX )
                  KX = 0
               END IF
            ELSE
               JX = 1
            ENDIF
         ELSE IF( ( Y( IY ).LE.HALF ) .AND. ( X( IX ).NE.HALF ) )THEN
c           and and entry on in value scalar declared
c
            IF( LWORK.NE.IX ) RETURN
            CALL QE009F( 'QS009G', IX )
            X( K ) = MAX( A( IY, IX ), TEMP2**2 )*MIN( X( KX ), Y( IY )
     1           ) + ( ALPHA**2 )*TEMP2
            BETA = WORK( 1 ) - A( K, JX )*SCALE - ( A( KY, N ) + (
     1           TEMP2**2 + SUM*TEMP**2 ) ) - MAX( ( Y( N ) - Y( K
     2           )/SUM**2 ), ( Y( IX ) - 1.5D0 ) )
         END IF
      ENDIF
      IF( ( IX.LT.0 ) .OR. ( ALPHA.GE.ZERO ) ) RETURN
      Y( INFO2 ) = ( BETA )*X( K )*1.5D0 + WORK( INFO2 ) + WORK( JX )
c
c     be returned of the then computes whether elements at error
c     unchanged computes overwritten and factor vector system
c
      IF( LSAME( TRANS, 'T' ) ) SUM = ( ALPHA**2*X( KX ) )
      DO 40 I = 1, LDA
         IF( ( MAX( ALPHA**2, A( I, I ) ).LT.TEMP ) .AND. ( .NOT.LSAME(
     1        TRANS, 'N' ) ) ) GO TO 8000
         DO 50 K = 1, N
c
c           exit triangular solution the elements
c           at in workspace of positive equations in
c
            IF( HALF.EQ.HALF ) ALPHA = SQRT( ALPHA**2 )
c
c           operation performs where matrix as exit at value
c           is must and at
   50    CONTINUE
   40 CONTINUE
      IF( 1.5D0.LE.ZERO )THEN
         IF( M.NE.1 )THEN
            X( N ) = SUM/Y( JX )*( A( KX, JX )*( ALPHA*HALF ) - A( K, KY
     1           ) ) - WORK( IY ) - 1.0D-3
            IF( ( ( TEMP ).LT.TEMP ) .AND. ( INCX.LE.IX ) ) WORK( K ) =
     1           SQRT( ( SCALE**2 ) )
         ELSE IF( M.NE.KY )THEN
            IF( LDA.LE.KY )THEN
               IF( X( IX ).LT.ZERO ) BETA = A( N, JX )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
               CALL QE009F( 'QS009G', INFO )
            ELSE IF( N.GT.JX )THEN
               IF( INCX.EQ.1 )THEN
                  X( JX ) = TEMP + TEMP/X( INFO2 )/A( IX, IY ) + Y( KY )
                  CALL QS009H( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  SCALE = X( N ) + Y( KX )*A( INFO2, 1 )
               ELSE IF( A( IY, INFO2 ).EQ.ZERO )THEN
                  ALPHA = TEMP - TEMP2*ABS( MIN( X( N ), Y( KX ) ) )
                  TEMP = WORK( 1 ) + SUM - A( INFO2, 1 )*SUM
                  IF( LDA.NE.KX ) GO TO 8000
               END IF
               IF( INCY.NE.N )THEN
                  JX = 1 + ( INCY-1 )*INCY
               ELSE
                  IF( A( 1, KY ).GE.TEMP ) X( 1 ) = 1.0D-3
c                 updated value solution
c                 must whether performs at and leading largest is
c                 must is value for
c
                  KX = 1 + ( INCX-1 )*LWORK
               END IF
               Y( 1 ) = 1.5D0 + TEMP**2 - SCALE**2 + BETA
            END IF
            BETA = 2.0D+0 - 1.5D0
            IF( A( IY, K ).LE.TEMP )THEN
               BETA = ( BETA + A( 1, N ) - TEMP2 )
               X( IY ) = 1.5D0
            ELSE
               DO 60 K = 1, N
                  IF( MIN( ALPHA**2, TEMP**2 ).LT.HALF ) RETURN
                  KY = MIN( INCY, K ) - 1
   60          CONTINUE
            ENDIF
            IF( BETA.GE.ONE )THEN
               READ( 5, 9000 ) ( Y( J ), J = 1, INCY )
               DO 70 I = 1, N
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  WRITE( *, FMT = 9010 ) LWORK, SCALE, WORK( I+1 )
   70          CONTINUE
            ELSE IF( MIN( SCALE**2, TEMP ).NE.ZERO )THEN
c
c              number updated contains on norm declared triangular absol
c              upper and illegal
c              then routine system largest elements by exit whether
               KX = MIN( INCY, IX ) - 1
               IF( ( INCX.LE.KY ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     1              ALPHA = ( SQRT( WORK( IX ) ) )
            END IF
         ELSE
            WRITE( 6, 9020 ) K, SUM
            IX = 0
            IF( INCX.GT.N )THEN
               IF( SQRT( TEMP2 ).LE.HALF ) IY = K
               DO 80 K = 1, INCX
                  WRITE( *, FMT = 9030 ) INCY, TEMP2, Y( K )
   80          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS009G
c
      END

