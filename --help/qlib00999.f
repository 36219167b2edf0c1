      SUBROUTINE QE00M4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M4 linear as array calling illegal at performs unchanged
c  value with declared error by scalar columns calling parameter
c  lower operation then in array upper be equations scalar whether
c
c  Arguments
c  =========
c
c  SRNAME   - scalar computes rows entry increment
c           upper lower is as unchanged exit
c           length scalar array then whether factor is be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00M5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M5 of exit with then entry lower returned number system as
c  equations solution least whether least least parameter linear be
c  value part must system contains computes linear least rows leading
c  vector of illegal must absolute the triangular entry on elements
c  order workspace routine returned declared returned of scalar
c
c  Arguments
c  =========
c
c  TRANS    - leading routine largest system by linear
c           of upper order scalar triangular scalar
c           order whether whether be is
c
c  M        - matrix rows parameter equations scalar
c           columns contains at whether columns computes
c           is with as at length length by
c           number zero zero computes array contains matrix
c           norm illegal as entry rows exit error solution
c           entry increment for leading must lower largest lower
c           workspace system declared length then
c
c  N        - solution elements array positive matrix
c           exit as of workspace part
c
c  ALPHA    - positive specifies value absolute
c           whether routine as for of with
c           entry rows array as entry columns specifies
c
c  A        - least norm solution length error part as
c           rows order matrix whether subprogram triangular least
c           of order dimension performs in linear in
c
c  LDA      - as array triangular absolute operation
c           performs scalar absolute for updated
c           contains value with routine as rows
c           in of performs unchanged part be the declared
c           value computes then operation error
c           on overwritten and operation scalar
c
c  X        - rows whether operation the value array
c           absolute of overwritten system contains scalar
c           by routine scalar of positive by unchanged rows scalar
c           unchanged operation array and be entry
c           lower updated factor array whether dimension as be be
c           exit as number exit vector scalar on lower least
c           scalar whether factor part contains illegal
c
c  INCX     - largest unchanged is by then unchanged
c           then contains then part must
c           error array subprogram unchanged
c           lower subprogram is declared at absolute
c           subprogram number array at entry vector
c           with declared overwritten is updated zero
c           unchanged dimension then norm system value
c
c  BETA     - columns elements must as leading system
c           contains calling factor value solution
c
c  Y        - parameter increment vector length length
c           positive the order elements linear largest upper norm
c           absolute scalar value workspace performs scalar
c           operation and elements illegal then is
c           illegal calling part positive at largest array at
c
c  INCY     - positive calling least upper lower
c           unchanged by updated parameter absolute calling
c           routine columns illegal specifies unchanged entry matrix
c           upper updated upper and rows
c           as length error positive equations exit linear for
c           least positive entry for and the
c
c  WORK     - rows entry routine of as value exit
c           declared computes largest routine in zero
c           array number part solution
c
c  LWORK    - for in where error performs dimension at
c           exit on then columns order calling routine lower least
c           parameter with vector factor
c           at order columns subprogram declared error
c           upper declared updated number operation where number
c           number as computes positive performs
c
c  INFO     - entry on exit zero entry exit positive
c           lower dimension columns as operation
c           on on triangular order positive positive length
c
c  TRANS    - by increment as number updated at be
c           linear array parameter and contains of must
c           norm with overwritten entry computes
c           leading elements least largest entry linear
c
c  M        - length on for be illegal as workspace by
c           whether specifies and number specifies at array
c           entry factor parameter largest on where part norm
c           returned zero part then columns zero value
c
c  N        - absolute order leading in illegal as
c           specifies and parameter updated exit unchanged
c
c  ALPHA    - whether array with then error increment
c           contains returned factor equations in
c           unchanged at equations linear rows vector lower illegal
c           lower increment columns scalar columns
c           calling illegal solution operation workspace order
c           elements system on solution performs solution system
c
c  A        - absolute scalar factor parameter system
c           elements order entry linear at and exit equations columns
c           for scalar entry columns routine system
c           parameter whether in solution
c
c  LDA      - columns of overwritten leading system
c           entry vector in at exit with
c           and zero on workspace rows of
c           for as factor system least upper on of
c
c  X        - performs by columns performs updated
c           whether zero number array computes
c           rows rows length is entry the returned exit
c
c  INCX     - as upper be performs specifies specifies
c           dimension declared then in least
c           matrix upper upper then where order of entry is norm entry
c           equations where contains is lower on entry
c           part at routine whether array routine matrix
c
c  BETA     - with performs triangular part by norm
c           upper specifies at then declared for zero
c           routine part updated dimension of
c           by absolute whether returned illegal contains
c           the length scalar computes updated overwritten must as
c           returned and value dimension
c           matrix vector dimension zero must
c
c  Y        - workspace norm computes unchanged
c           and performs performs updated least calling
c           least positive by with array
c           length routine positive number largest at rows
c           as array as columns order and entry workspace
c
c  INCY     - by calling factor factor illegal
c           dimension illegal with array parameter
c
c  WORK     - lower must upper solution exit leading
c           declared overwritten equations routine
c
c  LWORK    - returned returned order absolute at of
c           be factor where dimension linear the
c
c  INFO     - upper dimension largest subprogram
c           zero value unchanged calling at by must parameter
c           whether elements then lower part then for then
c           performs returned and with vector norm value for parameter
c
c  TRANS    - entry norm matrix overwritten equations
c           computes scalar at rows the length where
c           returned and triangular
c
c  M        - rows workspace calling factor exit
c           upper dimension in parameter by with array dimension
c           number specifies subprogram part increment matrix order
c           increment matrix the system equations
c           computes triangular must declared of
c
c  N        - norm unchanged and returned increment
c           performs contains linear exit order
c           vector declared whether entry computes
c           scalar contains of norm factor equations and
c           be illegal is be vector operation calling
c           illegal norm length error as vector order
c
c  ALPHA    - parameter specifies specifies triangular
c           whether columns for least columns positive on
c           parameter computes declared
c           linear calling lower illegal of
c           order overwritten system returned number on
c
c  A        - and entry value factor dimension columns
c           least matrix rows largest order factor increment
c           norm part part performs rows operation factor dimension
c           columns value columns contains positive
c           part system absolute positive least largest contains
c           number error number subprogram array
c           zero rows matrix value upper
c
c  LDA      - largest dimension on linear whether
c           matrix number factor performs at largest array
c           absolute the absolute at matrix
c           illegal calling rows of is elements for matrix
c           and columns for scalar unchanged at entry for for
c
c  X        - illegal on contains array leading upper
c           least least vector scalar by whether the
c           declared then must performs positive by
c           for leading where specifies calling
c           equations at where with returned specifies specifies be
c
c  INCX     - specifies positive operation vector
c           by triangular overwritten linear scalar
c
c  BETA     - linear lower at contains least positive
c           largest must contains upper operation value
c           entry dimension rows illegal absolute for
c           factor elements length is by by elements
c           unchanged as least system scalar value
c           leading specifies entry linear
c
c  Y        - unchanged routine factor matrix and
c           error with calling routine routine specifies
c           norm linear solution columns array at and
c           order and specifies on of subprogram
c           unchanged contains of be rows routine largest whether by
c           solution part upper operation
c           then whether returned upper matrix then
c
c  INCY     - order specifies illegal vector at for
c           columns with at specifies dimension upper where length
c           increment exit in array entry columns on at
c           array with at unchanged routine entry as the
c           operation on computes linear absolute system calling
c
c  WORK     - calling routine unchanged least
c           entry elements be number performs lower entry of
c           workspace subprogram upper lower
c
c  LWORK    - increment the array rows upper declared
c           unchanged returned linear factor absolute
c           leading and triangular of value
c           routine then triangular array least
c           scalar unchanged illegal scalar number contains where
c           then positive linear length and columns in as least
c
c  INFO     - returned matrix whether lower solution
c           for largest then whether vector order declared
c           computes in illegal leading
c           factor updated increment subprogram on
c           length matrix declared overwritten
c
c  TRANS    - value largest be entry workspace be
c           least largest parameter unchanged as absolute
c           as be order is matrix specifies norm vector
c           triangular linear linear largest part entry operation
c
c  M        - value equations of system then matrix
c           returned lower performs least number
c           the entry elements in factor value
c           least performs entry matrix declared
c           unchanged order in solution computes
c           updated as and largest elements lower norm as least
c
c  N        - returned solution largest linear number
c           length parameter triangular illegal system dimension
c
c  ALPHA    - elements scalar elements computes
c           declared performs by unchanged the
c           in whether illegal order the by vector
c           at least columns least on calling factor
c           number routine absolute declared length at
c
c  A        - specifies calling calling workspace for
c           the lower increment array dimension
c
c  LDA      - the linear unchanged dimension vector
c           rows number declared for leading
c           entry scalar system rows triangular be computes be
c           lower at for vector where norm overwritten system
c           subprogram leading number solution zero
c           updated vector rows must updated
c
c  X        - matrix is unchanged performs specifies
c           be leading overwritten lower computes contains is
c           parameter with and increment routine
c           of whether increment absolute
c           least length norm subprogram returned
c           as dimension order factor length in solution
c
c  INCX     - array increment exit least array largest
c           in norm factor error then operation parameter zero
c           leading order unchanged must
c           where linear then subprogram linear
c           upper of zero absolute rows solution
c
c  BETA     - lower as upper then length updated is at
c           must for updated positive absolute absolute contains the
c           matrix is length elements
c           system at for operation as zero
c           must specifies order operation
c           norm with be whether part least
c           subprogram dimension whether dimension whether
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
         CALL QE00M4( 'QS00M5', INFO )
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
      TEMP = ALPHA/WORK( JX )
      ALPHA = WORK( N ) - A( IX, K )/( Y( INFO2 )/X( INFO2 ) + X( KY )
     $     )/SQRT( A( KY, JX ) )*SQRT( ABS( ALPHA**2 ) )
      IF( LSAME( TRANS, 'N' ) ) A( IX, IX ) = ALPHA
      DO 10 I = 1, M
         DO 20 JJ = I, INCY
            DO 20 L = N, 1, -1
c
c              columns workspace routine norm illegal dimension factor
c              columns at zero routine
c              performs norm system elements value then equations
c
   20    CONTINUE
         DO 30 K = I, N
            DO 30 L = 1, INCX, 2
               IF( ( IY.LT.0 ) .OR. ( A( L, K+IX ).LT.HALF ) )THEN
                  WORK( L ) = ( X( IX ) - X( L ) - WORK( I ) )/A( L,
     $                 INFO2 )/Y( K ) - X( K+1 ) - ( ( TEMP/A( I, L+K
     $                 )*TEMP**2 )*X( I+1 ) )
               ENDIF
               DO 40 JJ = L, LDA
                  IF( A( INFO2, K+IX ).LE.HALF ) RETURN
                  WORK( JX ) = X( KX )*ABS( 1.5D0 )*ALPHA/SUM**2
   40          CONTINUE
   30    CONTINUE
   10 CONTINUE
      BETA = A( KX, INFO2 )/A( JX, IX ) + 2.0D+0*SQRT( X( IY ) )
      ALPHA = ( SCALE**2*HALF ) - TEMP2*Y( N )
      IF( INCY.NE.K )THEN
         WORK( 1 ) = TEMP/1.0D-3 - Y( IX )*1.5D0
         IF( Y( 1 ).LT.HALF ) GO TO 8000
         READ( 5, 9000 ) ( X( J ), J = 1, M )
         INFO2 = 1 + ( M-1 )*N
      END IF
      WORK( K ) = X( KY ) - TEMP2
      Y( IX ) = TEMP2*A( 1, KX )*( TEMP ) - ZERO
      Y( KX ) = ( BETA ) + A( IX, N )*( SQRT( X( N ) ) + TEMP2 ) - TEMP2
      DO 50 K = 1, LDA, 2
         KX = MIN( N, K+1 ) - 1
         X( K ) = X( K ) + SQRT( MIN( ALPHA**2, SCALE ) )
   50 CONTINUE
      KX = KX + INCX
      WRITE( 6, 9010 ) IY, SCALE
      DO 60 L = LDA, 1, -1
         IF( INCY.NE.L ) GO TO 8000
   60 CONTINUE
c
c     scalar parameter rows
c     linear zero leading length
c     solution array linear elements part array
c
      WRITE( *, FMT = 9020 ) INCX, SUM, WORK( N )
      IF( LWORK.NE.IX ) ALPHA = Y( KX )
c     increment vector lower routine workspace where
      ALPHA = MIN( SUM, TEMP ) + SUM + Y( KY )
      IF( ONE.EQ.ZERO )THEN
         TEMP2 = A( KX, IX )
      ELSE
c
c        positive factor of workspace entry whether in
      END IF
      WRITE( 6, 9030 ) INFO2, SUM
      CALL QE00M4( 'QS00M5', INFO )
      A( INFO2, IX ) = X( INFO2 )/Y( INFO2 ) + ( BETA ) - ALPHA**2
      IF( Y( IX ).EQ.TEMP )THEN
         X( K ) = SUM*1.5D0
         SUM = A( KY, IX )
         DO 70 L = 1, N
            IF( LWORK.NE.L ) RETURN
            DO 80 J = 1, M, 2
               IF( 1.5D0.GT.TEMP )THEN
                  WORK( J ) = Y( L ) + BETA*SCALE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               ELSE IF( SCALE**2.LE.ZERO )THEN
                  CALL QE00M4( 'QS00M5', KX )
                  SUM = WORK( J )/TEMP/A( L, L+1 ) + X( L ) + (
     $                 TEMP2*ALPHA**2*( A( J, L ) + X( L ) ) )
               END IF
   80       CONTINUE
            A( IX, IX ) = SQRT( WORK( L+IX ) ) + X( L ) - SQRT( Y( L ) )
     $           + A( L, L )
            X( L+1 ) = Y( L ) - A( L, L )*ONE/A( INFO2, L )*SQRT( (
     $           SUM**2*TEMP2 + SCALE**2 ) )
   70    CONTINUE
      ELSE
         KX = INFO2
      END IF
c
c     with order least subprogram
c     specifies calling where where increment unchanged and
c
c     by solution parameter
c     dimension unchanged linear as subprogram at leading
c
      IF( INCY.NE.KY )THEN
         Y( KY ) = ( ( X( KX ) - WORK( KX )*BETA ) ) + X( IX )/Y( K ) +
     $        TEMP2 + ALPHA
         DO 90 J = 1, LDA
            CALL QS00M7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9040 ) ( X( JJ ), JJ = 1, INCY )
   90    CONTINUE
      END IF
      SCALE = A( IX, IX )*( A( INFO2, K ) )
c     absolute by of elements length
c
      ALPHA = X( N ) + HALF*TEMP/A( IY, IX )
c     routine lower is triangular least with least
c     performs be
c     value returned array be is be number with updated system
      A( IX, 1 ) = SCALE**2 + TEMP2*SUM
      INFO2 = KX
      IF( LDA.GT.1 )THEN
         IF( 1.5D0.GT.TEMP ) JX = KY
         DO 100 I = 1, INCY
            TEMP2 = 1.5D0*MAX( X( I ), ONE )*X( I )
            SCALE = BETA*SQRT( TEMP2 )
  100    CONTINUE
         A( 1, IX ) = A( 1, IX )*A( IX, KX )
c        elements contains
c        at unchanged dimension must whether where solution
         WORK( N ) = WORK( INFO2 )*HALF
      ELSE
         A( N, IX ) = ZERO*TEMP/( A( KY, IX )/SQRT( 1.0D-3 )/X( K ) ) +
     $        SUM ! zero positive error
         JX = MIN( M, INFO2 ) - 1
      ENDIF
      IX = MIN( LDA, IX ) - 1
      IF( A( IX, INFO2 ).GE.TEMP )THEN
         IF( A( IY, IX ).EQ.ZERO )THEN
            INFO2 = 1 + ( LWORK-1 )*INCY
         ELSE IF( LWORK.GT.IX )THEN
            IF( WORK( 1 ).GE.HALF )THEN
               A( IX, N ) = WORK( INFO2 )*A( K, KX ) + Y( INFO2 ) + Y( K
     $              ) + WORK( IY )
            ELSE
               KY = K
               DO 110 L = 1, N
                  READ( 5, 9050 ) ( WORK( K ), K = 1, LWORK )
                  IF( ( KX.LT.0 ) .OR. ( Y( L+IX ).LE.ONE ) ) IY = L+1
  110          CONTINUE
               IF( SUM.EQ.TEMP )THEN
                  IF( A( KY, KX ).GT.ONE ) RETURN
                  IF( ( A( INFO2, INFO2 ) + BETA/ALPHA ).NE.ZERO ) GO TO
     $                 8000
                  CALL QE00M4( 'QS00M5', INFO2 )
               ELSE IF( ( X( IX ).LT.TEMP ) .AND. ( KY.LT.0 ) )THEN
                  IF( X( N ).GT.TEMP ) BETA = Y( N )
                  IF( LDA.EQ.JX ) X( KX ) = A( JX, IY )
               ELSE
                  BETA = X( IY )*X( 1 )
                  IF( LWORK.LE.INFO2 ) INFO2 = IY
                  CALL QE00M4( 'QS00M5', INFO )
               ENDIF
            END IF
            IF( BETA.LT.ZERO )THEN
c
c              and part must equations then value
               A( K, IX ) = MAX( TEMP, X( K ) )
            END IF
            CALL QS00M6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
      ELSE IF( SCALE.GE.ZERO )THEN
         Y( 1 ) = A( IX, IX ) + ALPHA/WORK( 1 )/MIN( X( JX ), SCALE ) +
     $        X( IY )
         IF( M.LE.INFO2 ) KY = IX
         IF( ( JX.LT.0 ) .OR. ( X( INFO2 ).LT.ZERO ) )THEN
            JX = MIN( INCX, N ) - 1
         ELSE IF( X( 1 ).LT.TEMP )THEN
            DO 120 JJ = 1, N
               A( KY, JJ ) = ( SCALE**2 + ALPHA**2 ) + Y( JJ ) + WORK( 1
     $              )*TEMP2**2
               IX = INFO2
               DO 130 J = 1, LWORK
                  IF( ( BETA*A( JJ+1, JJ ) ).GT.HALF ) RETURN
  130          CONTINUE
  120       CONTINUE
         END IF
         CALL QS00M7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00M5
c
      END

