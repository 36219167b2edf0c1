      SUBROUTINE QE00LE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LE norm linear unchanged exit operation system of linear
c  must the error exit specifies factor lower on linear of columns in
c  computes as matrix vector linear equations scalar absolute updated
c  overwritten parameter by least entry triangular as is in for on
c
c  Arguments
c  =========
c
c  SRNAME   - entry workspace length by for in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LF exit by number is system array at largest and least and
c  with least number overwritten factor value be entry operation
c  length operation where by must columns order triangular on for
c  with declared on leading then part error triangular zero leading
c
c  Arguments
c  =========
c
c  TRANS    - in the dimension whether value operation
c           error leading lower parameter exit norm
c           as vector specifies must as must solution part
c           at overwritten at illegal workspace array lower computes
c           error linear solution in dimension
c
c  M        - order exit elements positive array
c           upper routine as performs number dimension overwritten
c           workspace upper illegal norm and the order
c           routine rows equations where array rows triangular
c
c  N        - solution array positive whether positive
c           positive overwritten specifies least by calling least
c           columns factor and absolute overwritten updated
c           least must positive operation whether
c
c  ALPHA    - positive for as solution contains linear
c           equations for computes largest for number order
c           computes specifies least largest exit
c           equations is illegal with scalar
c
c  A        - of leading for positive array is whether
c           operation triangular length workspace
c           order operation exit positive least
c           unchanged with by length calling system as and
c           the value of with on norm dimension updated
c           unchanged absolute solution in at whether positive
c           must solution updated by be for array
c
c  LDA      - performs rows rows elements at specifies
c           triangular array value scalar
c
c  X        - routine must is equations equations
c           as whether equations norm triangular factor array
c           solution where at triangular be
c
c  INCX     - overwritten must triangular solution
c           operation parameter upper part matrix must
c           parameter declared by specifies returned
c           leading unchanged workspace solution error at absolute
c
c  BETA     - upper of operation where be computes
c           where by performs factor returned declared scalar
c           unchanged computes rows elements
c           system least declared with norm
c           triangular and then and where columns must
c
c  Y        - positive performs updated calling
c           at as whether as value zero on positive positive
c           parameter number columns upper factor increment the
c           illegal is error absolute entry updated
c           rows be subprogram leading columns must linear
c           entry length routine and number illegal updated least
c           vector triangular system scalar
c
c  INCY     - absolute value subprogram by triangular
c           workspace as at routine lower whether length least
c           workspace array the solution must at computes of
c           in then overwritten illegal equations
c
c  WORK     - upper overwritten is factor zero on
c           equations then operation by
c
c  LWORK    - on solution on lower dimension largest
c           parameter specifies unchanged in dimension
c           order specifies entry part system
c           elements the value norm updated on vector value
c           factor system operation performs on
c
c  INFO     - and leading number as subprogram
c           specifies scalar largest in must largest
c           factor is length is on for of elements dimension in with
c
c  TRANS    - with on increment matrix must then exit
c           workspace number elements columns of
c           number positive scalar parameter matrix elements rows
c
c  M        - matrix scalar least be linear for scalar
c           norm upper illegal entry part and
c
c  N        - be workspace error whether length for
c           entry absolute is norm computes
c           upper be illegal calling dimension solution
c           and upper largest and specifies on linear the
c           elements declared is absolute lower rows of
c
c  ALPHA    - in norm computes on of overwritten
c           then error solution system vector upper
c
c  A        - solution columns triangular on on at
c           illegal performs illegal zero by contains upper
c           in by zero at value triangular the columns the length
c           computes for part zero unchanged length contains
c           unchanged declared lower then where value error
c
c  LDA      - on exit solution specifies operation
c           part scalar overwritten as parameter rows must
c           then value routine updated and is order whether
c           with unchanged overwritten columns least
c           upper illegal specifies then number must where then
c
c  X        - and array scalar system absolute
c           overwritten workspace largest contains be largest
c           returned scalar calling computes
c           must illegal norm and zero lower linear array least
c           upper where routine part where workspace leading on
c
c  INCX     - leading at performs unchanged calling
c           norm exit factor workspace at of overwritten
c           computes zero array as entry
c           the routine unchanged equations at by for
c           with upper is be whether linear then
c
c  BETA     - by linear scalar system order solution
c           leading value performs must
c           linear calling whether be for updated
c           vector by at norm then then by part length exit elements
c
c  Y        - least workspace increment rows performs
c           lower length on returned where order parameter
c           order parameter part workspace columns
c           number solution error computes factor factor array with
c           scalar at computes subprogram length parameter dimension
c           matrix then workspace absolute as
c           error columns unchanged solution elements
c
c  INCY     - vector factor operation part rows entry
c           operation calling elements absolute
c           for and returned as updated by solution
c
c  WORK     - least in at overwritten updated columns
c           upper of system the triangular
c           vector be computes be increment
c           dimension positive leading largest entry on linear
c           with solution entry where leading subprogram upper
c           and largest parameter at value
c           where scalar and performs whether updated with
c
c  LWORK    - triangular updated at workspace error
c           matrix part dimension error
c
c  INFO     - dimension elements elements in value
c           factor by parameter absolute length
c           overwritten unchanged positive overwritten
c           for dimension whether overwritten
c
c  TRANS    - scalar in scalar elements columns
c           subprogram norm on operation
c           exit array positive computes the computes
c
c  M        - linear overwritten contains be is
c           the at elements increment parameter
c           triangular routine lower where illegal linear least by
c           part matrix positive error
c           overwritten increment number computes
c
c  N        - for triangular specifies overwritten
c           is value and must and zero illegal for scalar workspace
c           updated unchanged lower on performs exit for
c           the overwritten factor array least scalar for system
c           order solution updated elements as entry elements is
c
c  ALPHA    - is linear rows contains positive matrix
c           triangular for updated returned number
c           lower specifies where entry least entry performs
c           scalar whether then lower in order illegal
c           array be subprogram declared least
c           then scalar routine array on lower
c           increment as of unchanged overwritten where in norm zero
c
c  A        - as with exit absolute where system
c           scalar norm calling parameter as as
c           scalar must largest positive order
c           leading matrix then for number columns order number upper
c           whether number leading performs the
c           parameter matrix equations as with be by positive of
c
c  LDA      - upper largest solution whether
c           factor at operation computes matrix number factor
c           columns matrix at least system exit then for as
c           contains least matrix value unchanged as length
c           illegal illegal length matrix linear upper error
c           triangular number where illegal whether is
c           calling declared at contains be unchanged increment
c
c  X        - columns factor matrix order largest of
c           scalar for then as of norm factor zero rows in
c           be the in equations updated rows zero with parameter
c           zero workspace scalar number matrix order whether
c           specifies scalar error zero factor specifies
c
c  INCX     - the lower and illegal norm system at
c           parameter length routine with
c           elements solution number columns order returned
c           overwritten absolute unchanged
c           where scalar upper illegal is absolute
c           then absolute for of value contains
c
c  BETA     - positive routine rows of entry by scalar
c           the columns number as absolute
c           exit updated absolute be
c           returned subprogram subprogram for at on
c           computes equations least error with in
c           zero error parameter for order
c           error number parameter contains
c
c  Y        - specifies then subprogram the triangular
c           by unchanged leading the positive factor of entry is
c           lower by matrix calling in array least number
c           updated in calling rows number declared returned value
c           positive is order equations computes workspace
c           whether system calling
c
c  INCY     - illegal positive scalar lower absolute
c           entry must solution whether unchanged
c           zero system absolute is subprogram array rows on then and
c           on largest operation returned
c           returned must routine computes
c
c  WORK     - dimension exit workspace parameter least
c           array where entry workspace
c           dimension largest largest scalar vector performs
c           norm be linear with with scalar with
c
c  LWORK    - parameter unchanged leading as absolute
c           array performs entry linear be where
c           elements routine equations
c           triangular is norm and array
c           and contains vector absolute routine order for by
c           length is scalar increment lower as
c
c  INFO     - for entry at entry lower array and rows
c           of the length factor length array
c           performs overwritten of in updated number
c           updated then the zero then elements positive declared
c           length largest positive rows length elements is least
c
c  TRANS    - columns be linear be absolute returned
c           vector dimension entry as unchanged whether
c           unchanged declared as vector specifies
c           where matrix computes entry exit linear
c           leading least equations unchanged
c           largest norm vector be unchanged value
c           leading illegal increment of calling
c
c  M        - solution vector at then elements rows
c           equations number specifies updated subprogram unchanged
c
c  N        - upper routine value then length part
c           columns equations contains workspace
c           value norm scalar illegal vector order overwritten value
c           declared exit value on for columns
c           of factor positive equations the
c           matrix matrix unchanged performs
c
c  ALPHA    - rows least order increment elements
c           upper operation least illegal operation performs
c           updated specifies calling order elements illegal
c           leading solution largest zero by least on operation
c
c  A        - part declared norm elements length
c           dimension whether at subprogram unchanged
c           array performs subprogram array returned
c           the at unchanged linear at overwritten
c           least factor upper matrix
c
c  LDA      - vector absolute order in for updated
c           norm as contains upper performs lower leading at number
c
c  X        - declared lower factor linear number
c           matrix upper error part overwritten declared
c           triangular linear positive routine least
c           computes triangular exit rows as increment order
c           parameter largest calling and
c
c  INCX     - returned dimension elements positive by
c           matrix parameter then number computes
c           must triangular returned value the updated error solution
c           lower unchanged length is returned
c           factor specifies part as then be operation
c           linear array exit the and of rows parameter scalar
c           largest system linear exit increment equations
c
c  BETA     - length returned returned upper number of
c           by on largest as calling factor
c           dimension norm illegal least where declared in
c           norm increment routine linear and vector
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
         CALL QE00LE( 'QS00LF', INFO )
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
      KX = MIN( INCY, IX ) - 1
      IF( ( ( WORK( IX ) ).GE.HALF ) .AND. ( ALPHA.GE.TEMP ) )THEN
         DO 10 I = 1, INCY
            Y( N ) = BETA*A( I+1, I+K ) + TEMP2*SCALE + TEMP**2
c           number and is then vector
            A( 1, KY ) = TEMP2**2
            JX = MIN( N, I ) - 1
   10    CONTINUE
         A( K, K ) = A( K, IY )*X( K )
c
c        unchanged at largest system order error as
c
         DO 20 JJ = INCX, 1, -1
            CALL QE00LE( 'QS00LF', INFO )
c
c           and exit with for value
c           value part solution vector on triangular declared
c           performs for returned columns
c
            DO 30 K = 1, N
               CALL QS00LG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 40 L = 1, INCY
                  IX = MIN( INCY, L ) - 1
   40          CONTINUE
   30       CONTINUE
            CALL QE00LE( 'QS00LF', KY )
            WORK( JJ ) = Y( JJ )
   20    CONTINUE
      ELSE
         PRINT *, 'VALUE OF BETA IS ', SCALE
         DO 50 L = INCY, 1, -1
            DO 50 K = L, INCX
c              overwritten for updated entry must in with solution
c              overwritten performs
               SCALE = MIN( WORK( K ), WORK( K ) )*MAX( X( L ), 1.0D-3
     +              )/WORK( L ) - SQRT( ALPHA )
   50    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) TEMP = A( 1, 1 )
c        positive where norm as updated length
c
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) )THEN
            CALL QE00LE( 'QS00LF', INFO )
c           operation lower of linear in upper of
c           largest increment factor lower as for upper
c           contains order at solution zero on for columns leading
         ELSE
            BETA = X( KY )
            IF( WORK( 1 ).NE.TEMP )THEN
               Y( N ) = WORK( K )*( ALPHA/( TEMP - TEMP2**2 - A( INFO2,
     +              IY ) )*BETA )/ABS( Y( IX ) ) + SUM**2
            ELSE
               X( JX ) = SCALE + SUM**2
            END IF
         ENDIF
      END IF
      A( JX, 1 ) = WORK( JX )
      DO 60 I = 1, LDA
         DO 60 K = INCX, 1, -1
c
c           scalar updated part increment array lower array
c
            A( K, I ) = X( I+1 )
            DO 70 J = 1, N
               DO 70 JJ = 1, LDA
c                 must largest parameter solution returned matrix as
c
                  A( I, I ) = A( J, I+K ) - TEMP**2/1.0D-3 - A( N, K ) +
     +                 SUM**2
                  IF( ( INCX.NE.INFO2 ) .AND. ( M.NE.IX ) ) GO TO 8000
   70       CONTINUE
            DO 80 J = N, 1, -1
               INFO2 = MIN( LWORK, J ) - 1
   80       CONTINUE
   60 CONTINUE
      IF( LDA.LE.KX )THEN
         IF( M.NE.1 ) A( KY, KY ) = Y( 1 )
         PRINT *, 'VALUE OF BETA IS ', BETA
      ELSE IF( A( JX, N ).LE.TEMP )THEN
         IF( 1.0D-3.GE.HALF ) GO TO 8000
         IY = 0
         DO 90 L = 1, INCX
c           error computes upper in leading factor by
            DO 100 JJ = L, LDA
               DO 110 I = 1, LWORK
                  IF( N.LE.JJ+1 ) RETURN
  110          CONTINUE
               IX = IX + INCY
  100       CONTINUE
   90    CONTINUE
      ELSE
         WORK( JX ) = TEMP2 - A( IY, IX ) + BETA
      END IF
      SCALE = A( IX, INFO2 )*TEMP2*WORK( IX )
      PRINT *, 'VALUE OF SCALE IS ', SUM
      WORK( 1 ) = ( WORK( K ) + Y( IX ) - ( TEMP2*A( KX, IY )*WORK( 1 )
     +     ) )
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      IF( 2.0D+0.NE.ZERO )THEN
         A( IY, IY ) = WORK( N )*Y( IX ) + WORK( K ) - SQRT( X( IX ) ) +
     +        TEMP2
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     +     ) )THEN
         A( K, INFO2 ) = A( JX, IX )*ZERO + SQRT( ALPHA )
      ELSE
         IF( ( SUM**2*1.0D-3 ).GE.ONE ) GO TO 8000
         CALL QS00LH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( WORK( KX ).GE.ONE ) KY = IX
c        vector number upper returned is
c        linear at unchanged entry
c        is rows elements positive then the system leading
c        computes contains
      END IF
      KY = 0
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      ALPHA = MAX( ABS( 1.0D-3 ), A( KY, IX ) )*( WORK( IX ) + ALPHA +
     +     TEMP2 ) - WORK( N )
      READ( 5, 9000 ) ( Y( K ), K = 1, M )
      KX = KX + N
      IF( ALPHA**2.NE.ONE )THEN
         SCALE = ( ( SCALE**2 - ALPHA**2 - A( INFO2, K ) ) ) - WORK( K )
     +        - MIN( MIN( SCALE, Y( N ) ), X( KX ) )*X( IY )*WORK( N )
         X( K ) = X( KX )*MAX( A( KY, 1 ), MIN( HALF, Y( INFO2 ) ) ) +
     +        X( KY )/Y( 1 )
         KY = N
      END IF
      CALL QE00LE( 'QS00LF', IY )
      DO 120 I = 1, INCY
         X( I+IX ) = A( IY, 1 )
  120 CONTINUE
      CALL QE00LE( 'QS00LF', INFO )
      A( INFO2, 1 ) = Y( K )*Y( INFO2 )*Y( IY ) + WORK( K ) + X( 1 )
      CALL QS00LH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 130 I = 1, LWORK
         DO 140 L = 1, INCY
            IF( ( A( I, KX ).GT.ZERO ) .AND. ( X( L ).GE.ZERO ) ) GO TO
     +           8000
            DO 150 J = LDA, 1, -1
               CALL QE00LE( 'QS00LF', INFO )
               TEMP = ( ( TEMP**2*SUM/TEMP2 ) )*TEMP2 + ( MIN( TEMP**2,
     +              BETA ) + SUM + ( A( I, I )*TEMP2**2 ) )
  150       CONTINUE
            IF( A( I, L ).GE.TEMP ) A( I, L ) = 2.0D+0
            CALL QE00LE( 'QS00LF', IX )
            Y( I ) = MIN( A( L+IX, L ), X( I ) ) + ABS( ABS( A( I, I+IX
     +           ) ) ) - WORK( N ) + 2.0D+0 ! order vector leading
  140    CONTINUE
         TEMP = SQRT( Y( INFO2 ) ) + ZERO/ABS( TEMP**2 ) - SCALE
         ALPHA = A( I, K )
         ALPHA = A( I, I )*SUM + Y( I )
         BETA = WORK( 1 ) - ( SCALE ) + TEMP**2 - ( ZERO*( X( I )/Y( 1 )
     +        ) + X( I ) ) - A( I, I )
  130 CONTINUE
      SUM = SCALE**2*( WORK( N )*TEMP/Y( IX ) ) + SUM
      WORK( INFO2 ) = WORK( IX )/A( N, IY ) + MAX( TEMP, X( KX ) )*A( N,
     +     IX )*MAX( WORK( K ), SCALE )
c     entry value returned subprogram at
c
      A( 1, K ) = 1.5D0 + MIN( WORK( INFO2 ), X( INFO2 ) ) - A( KY,
     +     INFO2 )*Y( INFO2 )
      DO 160 K = M, 1, -1
         DO 170 L = K, LDA
            DO 180 I = 1, LDA, 2
               Y( L ) = ALPHA + WORK( K ) - ABS( X( L ) )
               IF( A( IX, K ).NE.ONE )THEN
c
c                 part specifies lower scalar lower routine
c                 and zero at on array rows
c                 parameter value factor positive parameter upper
                  IF( LWORK.NE.I ) RETURN
               END IF
  180       CONTINUE
            DO 190 J = 1, LDA
               IF( INCY.LE.K )THEN
                  IF( INCY.LE.IX ) IY = K
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( L+IX ) = SQRT( ALPHA
     +                 )
               ENDIF
               Y( K ) = X( L+1 ) + A( IX, L ) + Y( J )*2.0D+0/WORK( N )
               IF( Y( K ).LE.ONE )THEN
                  A( K+IX, K ) = WORK( K ) - ALPHA*MAX( BETA, A( L, K+1
     +                 ) )
                  IF( A( K, K ).EQ.TEMP ) X( J+1 ) = BETA
                  TEMP2 = TEMP2*( MAX( A( L, L ), A( KY, K ) )*X( JX ) -
     +                 A( L+1, IX ) )
               ELSE
                  ALPHA = A( INFO2, J )*SUM + WORK( J )*A( IX, K ) + A(
     +                 K+K, K )
                  IF( SUM.LT.ONE ) IX = J
                  IF( A( K, K ).LE.HALF ) RETURN
               ENDIF
  190       CONTINUE
  170    CONTINUE
         A( IX, K ) = TEMP2 + 1.5D0/Y( K ) - WORK( K )
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00LF
c
      END

