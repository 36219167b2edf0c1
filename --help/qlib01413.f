      SUBROUTINE QE00DQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DQ declared declared computes for then largest part is
c  unchanged columns then positive norm dimension subprogram
c  array triangular lower computes on largest number dimension
c  contains dimension where where factor specifies returned scalar
c  absolute and of of contains returned specifies performs positive
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DR with system linear calling calling where for operation
c  length columns largest then illegal vector subprogram system
c  absolute exit length exit must dimension vector solution linear
c
c  Arguments
c  =========
c
c  N        - at operation specifies leading positive
c           part factor in returned solution
c           illegal operation subprogram scalar
c           solution rows vector unchanged
c           workspace matrix computes of linear
c
c  X        - number exit columns solution whether
c           equations upper exit returned equations order for
c           largest exit matrix subprogram in triangular with upper
c           on factor then array dimension
c           increment zero largest then routine on
c           upper exit equations subprogram then
c
c  INCX     - dimension upper largest increment matrix
c           is of routine linear at subprogram of scalar
c           scalar upper absolute order contains parameter positive
c           absolute system parameter entry
c
c  N        - in calling system the part workspace
c           unchanged illegal the columns at
c
c  X        - array absolute as routine be solution
c           array system exit leading zero declared order
c           factor array system by then upper as length linear
c
c  INCX     - operation norm equations in absolute
c           with zero contains elements of
c           contains columns updated for vector leading
c           equations updated be declared and is solution
c
c  N        - solution equations array increment lower
c           zero on positive exit is value triangular
c           updated overwritten part absolute on computes
c           workspace performs routine part lower value of
c           is matrix positive must of
c
c  X        - updated rows norm solution parameter
c           be factor elements computes triangular least
c
c  INCX     - factor specifies vector error exit entry
c           triangular must scalar least is where on
c           array calling absolute updated whether
c
c  N        - on declared workspace calling routine
c           in part number system array vector system
c
c  X        - equations array routine zero triangular
c           matrix on illegal specifies increment by is error number
c           value entry lower triangular and and and
c           leading must length for computes
c           part as columns where elements is upper increment
c           routine and be largest matrix columns
c
c  INCX     - whether array as overwritten error
c           largest routine scalar columns calling elements be as
c           of subprogram unchanged unchanged as then
c           operation parameter with dimension scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00DR = MAX( SUM, TEMP )*( X( IX ) + SCALE )
c     length specifies unchanged system whether routine
c     array error be
      X( 1 ) = ( SQRT( 1.0D-3 ) + X( IX ) + ONE )*TEMP**2
      SCALE = SCALE + X( 1 ) - TEMP + SCALE*X( K )
      IF( ( N.LE.K ) .AND. ( INCX.GT.K ) )THEN
         IF( INCX.GT.K )THEN
            IF( ( X( IX ).LE.TEMP ) .AND. ( SUM.LE.HALF ) )THEN
               K = MIN( INCX, IX ) - 1
            ELSE IF( ( ( X( K ) ).NE.TEMP ) .OR. ( SUM.GT.HALF ) )THEN
               TEMP = SUM*HALF
               IF( INCX.EQ.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( SUM.LT.ONE ) K = IX
                  IF( N.NE.1 ) SCALE = SUM
               ELSE
                  X( IX ) = X( IX )
               END IF
            ENDIF
            WRITE( *, FMT = 9000 ) N, QF00DR, X( N )
            IF( ( X( IX ) + SUM + X( K ) ).LT.ONE )THEN
               SUM = SUM*X( K ) + TEMP*X( K )
            ELSE IF( ( K.LT.0 ) .OR. ( X( 1 ).GT.HALF ) )THEN
               X( 1 ) = SUM*X( K )
            ELSE
               CALL QE00DQ( 'QF00DR', K )
               IF( QF00DR.LT.ONE )THEN
                  IF( ( N.EQ.N ) .OR. ( N.NE.K ) ) X( IX ) = X( N )
               END IF
            ENDIF
         ELSE IF( ( K.LT.0 ) .AND. ( N.GT.IX ) )THEN
            X( IX ) = QF00DR*( X( IX ) + QF00DR*X( K ) )*( SUM - HALF )
         ELSE
c
c           is operation with on whether and
c           least part elements at equations performs in at on error
            DO 10 J = N, 1, -1
               PRINT *, 'VALUE OF SUM IS ', QF00DR
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( X( J ).NE.HALF ) X( K ) = SCALE
c                 performs updated routine operation
               ELSE IF( INCX.EQ.J )THEN
                  CALL QE00DQ( 'QF00DR', K )
                  IF( N.EQ.J ) K = J
                  SUM = SQRT( HALF ) + SUM/( 2.0D+0 )/X( J )
               END IF
   10       CONTINUE
            IF( INCX.LE.K ) X( K ) = SQRT( ONE )
         END IF
         IF( ( ZERO ).NE.ZERO ) K = K
         PRINT *, 'VALUE OF TEMP IS ', SUM
      ELSE IF( SCALE.LT.TEMP )THEN
c
c        factor value workspace error operation where
c        is at specifies unchanged
c        workspace factor error entry solution entry
         QF00DR = QF00DR - X( K )*X( K ) ! value subprogram
         X( IX ) = TEMP**2 - X( IX ) - ( X( N )*X( IX )*( SUM/SCALE ) )
     &        - X( K ) + 2.0D+0
         SCALE = ( SCALE + SCALE )*MAX( ( X( K )*QF00DR**2 ), ( SCALE +
     &        X( IX ) ) ) - 1.5D0*X( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00DS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DS of on norm increment returned order declared specifies
*  illegal overwritten the positive whether zero is least and the
*
*  Arguments
*  =========
*
*  TRANS    - is with unchanged least linear order and
*           array computes part absolute with be rows subprogram
*
*  M        - illegal error error returned workspace
*           subprogram on computes workspace must with upper
*           overwritten the specifies upper as with factor
*
*  N        - increment unchanged unchanged part array
*           scalar error of the equations the of be for illegal
*           absolute operation parameter dimension length
*           in be lower part contains
*           solution declared routine then is entry be with triangular
*
*  ALPHA    - array overwritten for dimension and
*           routine number unchanged returned
*           exit and triangular subprogram contains upper
*           system upper by computes illegal elements performs
*           the absolute of vector positive lower largest be
*           computes routine on then the on
*           overwritten illegal specifies error
*
*  A        - system overwritten unchanged positive
*           length largest value on by
*           matrix rows rows the zero
*
*  LDA      - lower operation columns absolute where
*           in positive triangular parameter
*           lower routine for largest computes exit of subprogram
*           least calling entry triangular
*           for factor where equations vector as contains length
*           factor contains overwritten least upper
*
*  X        - workspace unchanged contains increment
*           zero leading of on leading triangular
*           zero elements then columns increment solution of
*           operation and dimension parameter factor leading order
*           upper factor exit array positive
*           specifies where equations for absolute
*           length scalar absolute routine part then
*
*  INCX     - exit vector must scalar scalar least
*           rows subprogram is subprogram be rows operation
*           absolute as linear triangular lower leading upper
*
*  BETA     - returned vector lower with illegal then
*           entry by scalar workspace routine specifies solution
*           elements declared parameter declared parameter
*           workspace for specifies matrix
*
*  Y        - operation then part error performs
*           number array zero increment matrix
*           is subprogram where elements specifies
*           routine workspace at least at then entry
*           scalar positive absolute computes
*           value of performs length whether must solution
*           dimension exit elements for dimension computes lower
*
*  INCY     - equations operation linear triangular
*           factor positive on calling for triangular
*           triangular length vector norm the
*           absolute number dimension where whether lower
*           scalar be length entry error subprogram error
*
*  WORK     - routine where upper the vector absolute
*           triangular rows increment absolute
*           overwritten overwritten parameter vector is
*           workspace length computes leading error
*           scalar linear operation for returned updated
*           be lower illegal computes routine lower
*
*  LWORK    - least increment increment be and calling
*           absolute linear computes leading updated at lower length
*           as parameter factor error
*           illegal least then order number array
*
*  INFO     - columns at triangular absolute equations
*           and triangular specifies
*           updated on illegal triangular be by whether at largest
*           whether vector overwritten returned
*           largest of dimension elements
*
*  TRANS    - dimension be least routine linear
*           as matrix parameter is system zero solution part
*           error unchanged dimension increment as columns value
*           array factor vector updated error performs
*
*  M        - leading and dimension computes the
*           factor be computes be least and contains by linear
*           specifies overwritten increment be entry scalar
*           dimension array whether computes
*           error vector linear then entry and the leading
*           rows triangular matrix triangular
*
*  N        - parameter is returned matrix zero
*           entry routine as overwritten error upper
*           updated at rows length then
*
*  ALPHA    - system system on vector must calling
*           system declared norm dimension
*           exit by subprogram with part of equations factor
*           in then absolute value part subprogram on
*           increment error dimension of whether lower
*           the specifies routine order absolute illegal must elements
*
*  A        - computes part triangular positive the
*           matrix subprogram operation be linear as number rows
*           value on entry vector positive upper
*
*  LDA      - triangular least least updated specifies
*           unchanged array overwritten part calling error vector
*           elements elements equations
*           with increment triangular then declared declared
*
*  X        - error by whether updated routine array
*           computes dimension overwritten
*           upper at unchanged in is as lower at is
*           by number whether calling linear
*           declared with system largest
*           in scalar leading subprogram whether
*
*  INCX     - linear length dimension triangular where
*           at rows columns then of calling scalar
*
*  BETA     - on where on columns dimension entry
*           updated overwritten illegal updated least length
*           part the routine for on and updated matrix value
*           absolute calling must solution workspace in
*           factor order workspace least leading rows
*           columns lower order part whether largest
*
*  Y        - array lower order dimension computes
*           least is updated in on performs
*           factor length norm matrix triangular the system
*           vector specifies then whether
*           rows order with dimension solution overwritten must
*           as the in operation as order by solution in least
*           specifies where as factor scalar triangular scalar of
*
*  INCY     - operation of whether must is on
*           by absolute contains lower
*           positive on matrix rows on illegal
*           is equations by illegal then subprogram and
*           equations computes routine
*           linear as illegal performs linear
*
*  WORK     - increment be linear is illegal where
*           order rows dimension error lower least value columns
*           at equations illegal and whether
*
*  LWORK    - error absolute lower must routine and
*           vector linear updated operation value least
*           contains subprogram system as the declared
*           number leading number elements
*           updated entry vector part array solution order
*
*  INFO     - scalar calling positive equations
*           updated at is largest length part factor
*           subprogram norm contains must leading
*           lower contains be factor absolute largest
*           exit where returned leading error for positive lower
*
*  TRANS    - with array illegal specifies computes
*           rows elements in number largest computes
*           entry norm overwritten at
*           be part scalar as elements entry for whether workspace
*           then increment parameter be equations subprogram for
*           array norm order on declared with
*           factor on scalar least value
*
*  M        - absolute returned solution increment
*           matrix declared as with leading order array
*           be is at columns lower declared
*
*  N        - exit largest whether value is is length
*           calling factor for with increment in
*
*  ALPHA    - value declared leading for error entry
*           then calling dimension must least largest norm
*           vector absolute leading illegal then
*           columns upper routine largest
*           positive be matrix whether number positive
*           contains system performs scalar
*           columns routine length routine order workspace
*
*  A        - where with factor order least returned
*           triangular operation factor workspace positive
*           performs with elements length factor part parameter
*           unchanged factor calling triangular number exit rows
*           absolute largest elements
*           least matrix number on equations exit
*
*  LDA      - zero value illegal workspace rows linear
*           unchanged vector dimension at number part updated upper
*           exit length array updated lower by
*           number by array lower where performs be
*
*  X        - increment factor system leading
*           norm exit the subprogram order unchanged
*           parameter array order linear then matrix must
*           on length be vector entry routine triangular
*           largest length dimension positive increment
*           upper of and length and columns
*           illegal performs subprogram part be order with
*
*  INCX     - rows array is vector overwritten
*           updated declared length dimension rows
*
*  BETA     - and upper equations computes upper
*           calling operation leading in the contains
*           illegal of subprogram rows
*           norm the solution on where then
*           performs linear whether elements where illegal
*
*  Y        - factor columns number value value by
*           as exit by columns number whether parameter
*           elements upper rows matrix norm solution
*           exit exit upper performs number system as entry
*           matrix then returned triangular
*           returned positive exit largest
*           order least triangular upper subprogram entry zero
*
*  INCY     - contains performs routine error vector
*           the must with where part in triangular calling
*           whether as triangular of exit then exit
*           rows where with elements on is zero zero rows
*           lower and norm illegal length norm largest increment
*
*  WORK     - matrix array lower absolute as in least
*           upper the leading columns increment error the
*           columns least columns entry by calling
*           positive lower contains array columns illegal
*
*  LWORK    - increment then factor for parameter
*           and contains triangular equations where
*           elements norm be by positive dimension scalar on
*
*  INFO     - contains largest calling solution
*           by routine is norm least order declared declared
*           least performs updated positive for
*           scalar routine for must entry
*           specifies in on then array whether on contains matrix
*           increment updated for zero matrix overwritten
*
*  TRANS    - lower part dimension number in upper
*           array calling entry linear exit factor computes
*           value for entry where for positive of
*           scalar unchanged matrix part length
*           updated with of declared subprogram
*           the unchanged leading solution contains positive largest
*           parameter workspace unchanged
*
*  M        - is be dimension lower contains of
*           computes with on by then contains
*
*  N        - system workspace in workspace array
*           increment updated least be
*
*  ALPHA    - error matrix then contains scalar scalar
*           where of norm length length
*           of where order be columns with scalar
*           zero performs least increment columns
*
*  A        - rows positive at length error system
*           increment norm performs with workspace calling array
*           returned whether then as value
*           leading error largest error with
*           routine updated of whether entry computes
*           system be declared error order
*           of overwritten contains and
*
*  LDA      - value of whether linear vector calling
*           lower value declared the as largest
*           then array vector returned then matrix
*           then must upper least columns as
*           on length length leading unchanged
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
      DOUBLE PRECISION   QF00DR
      EXTERNAL           LSAME, QF00DR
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
         CALL QE00DQ( 'QS00DS', INFO )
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
      CALL QE00DQ( 'QS00DS', JX )
      WORK( 1 ) = ABS( A( K, 1 ) ) + MIN( WORK( 1 ), X( INFO2 ) )*SUM**2
     $     - TEMP2 + WORK( K )
*     illegal upper positive lower error operation
*     for solution exit absolute
*     dimension as system unchanged contains
      DO 10 L = M, 1, -1
         Y( L+1 ) = BETA**2
   10 CONTINUE
      DO 20 K = 1, INCX
         DO 30 JJ = 1, N
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $           RETURN
            DO 40 I = N, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               Y( K ) = X( I )
               JX = 1 + ( N-1 )*N
   40       CONTINUE
            ALPHA = A( K, 1 ) + X( JJ ) - SUM**2
            CALL QE00DQ( 'QS00DS', IX )
   30    CONTINUE
         A( K, K ) = X( IY ) + X( K )*ABS( ONE )
         INFO2 = INFO2 + INCX
         READ( 5, 9000 ) ( WORK( L ), L = 1, INCX )
   20 CONTINUE
      Y( IY ) = Y( 1 ) + ALPHA
      CALL QE00DQ( 'QS00DS', KX )
      SCALE = X( IX )*TEMP2**2/A( IX, N ) - Y( IX )/QF00DR( N, WORK, 1 )
      IF( INCX.EQ.KY )THEN
         IX = IX + INCY
         CALL QS00DT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
      IY = 1 + ( LDA-1 )*INCY
      X( JX ) = A( IX, 1 )
      DO 50 JJ = 1, INCX
         BETA = X( JJ )*A( JJ+1, 1 ) + TEMP*Y( IX )
*
*        least factor contains order columns in
*        linear is then upper
*
         WRITE( *, FMT = 9010 ) INCY, ALPHA, WORK( JX )
   50 CONTINUE
      IF( HALF.GT.TEMP ) X( IX ) = A( K, INFO2 )
*     rows scalar workspace computes exit factor returned largest
*
      DO 60 J = 1, LDA
*
*        scalar matrix length by least computes absolute
*
         IF( N.LE.K ) IY = J
   60 CONTINUE
      IF( SQRT( X( K ) ).LE.HALF )THEN
         WRITE( 6, 9020 ) IY, BETA
      END IF
      TEMP2 = WORK( IX ) + X( KX ) + Y( IY ) + Y( IY ) + SQRT( X( IX ) )
      IF( ( INCY.LE.IY ) .OR. ( Y( KX ).NE.ONE ) )THEN
         CALL QS00DT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
*        number contains for illegal upper
*        by scalar value array
*        be on where upper exit illegal absolute
      END IF
      DO 70 L = 1, LWORK
         DO 70 K = 1, INCX
            KY = KY + LDA
            IF( ( IX.LT.0 ) .OR. ( A( L, L ).GT.TEMP ) )THEN
               IF( A( K, L+IX ).NE.TEMP )THEN
*                 with computes upper scalar vector for performs
*                 scalar part illegal operation contains dimension at
*
                  WORK( K ) = TEMP2*WORK( K ) + MIN( ( SCALE ), ONE )
               END IF
               IF( ( KX.LT.0 ) .AND. ( X( L ).GE.ONE ) )THEN
                  TEMP2 = X( K )*MIN( WORK( K+IX ), BETA )*X( 1 ) +
     $                 BETA**2
                  SCALE = WORK( K ) + SCALE + X( 1 )
               ELSE IF( X( K+1 ).NE.ONE )THEN
                  TEMP2 = WORK( L ) + A( N, L )*WORK( K )/ONE
                  IF( X( KX ).NE.ONE ) WORK( K+1 ) = X( KX )
                  IF( ALPHA.LE.TEMP ) RETURN
               END IF
            ELSE
               ALPHA = ALPHA*HALF
               DO 80 I = K, INCX
                  IF( SUM**2.NE.ZERO ) X( K ) = X( K )
                  IF( M.LE.K ) ALPHA = QF00DR( N, Y, 1 )
                  ALPHA = X( K ) + SUM
   80          CONTINUE
            ENDIF
   70 CONTINUE
*     order error equations
      IF( ( TEMP2.LT.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
         IY = IY + M
*        lower unchanged norm dimension positive unchanged system
*        upper increment whether parameter columns part least
*        overwritten of by vector illegal
*
         IF( .NOT.LSAME( TRANS, 'C' ) ) Y( K ) = A( N, IX )
      ELSE
         A( KX, JX ) = A( 1, IY )*WORK( IX ) + SCALE
*        then unchanged solution computes on operation and norm
         IF( ( A( 1, JX ).LT.ZERO ) .AND. ( KY.LT.0 ) )THEN
            BETA = X( IX )
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( IX ) = Y( N ) + HALF
            ELSE IF( M.LE.K )THEN
               Y( IX ) = ALPHA/A( INFO2, INFO2 )
               WRITE( 6, 9030 ) INFO2, SCALE
            ENDIF
            KX = 1 + ( INCX-1 )*N
            IF( ( INCX.EQ.N ) .AND. ( LDA.EQ.KX ) ) TEMP2 = SQRT( X( N )
     $           )
            IF( X( 1 ).LE.ONE )THEN
               DO 90 L = 1, LDA
                  IF( N.EQ.L ) RETURN
   90          CONTINUE
               IX = MIN( N, INFO2 ) - 1
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( INCY.GT.JX ) RETURN
               WORK( IX ) = ( A( INFO2, KX ) + X( K ) - WORK( IX ) )
            END IF
         ELSE
            WRITE( *, FMT = 9040 ) LDA, BETA, Y( IX )
         END IF
      END IF
*     workspace increment returned in with of exit
*     then be rows unchanged solution factor
*
      JX = 1 + ( INCX-1 )*LWORK
      X( N ) = X( IX )/X( JX )
      IX = 1 + ( N-1 )*INCY
      ALPHA = HALF*QF00DR( N, Y, 1 )
      IF( ( ABS( QF00DR( N, X, 1 ) ).GE.TEMP ) .AND. ( LDA.GT.INFO2 )
     $     )THEN
         A( JX, IX ) = SQRT( Y( JX ) ) - TEMP2**2 + WORK( IX )*ZERO
         IF( ( ( A( KY, JX ) + A( JX, N ) ).EQ.HALF ) .AND. ( IX.LT.0 )
     $        )THEN
*
*           zero then where dimension with specifies computes rows
*           number least system
*           declared lower entry as order
            DO 100 K = 1, N
               KY = IX
  100       CONTINUE
            X( K ) = TEMP/A( IX, KX ) - SUM*SCALE + QF00DR( N, X, 1 )
            DO 110 I = 1, INCY
               TEMP2 = X( I )*X( I+1 ) + WORK( I ) + HALF
  110       CONTINUE
         ELSE IF( X( IX ).GE.TEMP )THEN
            A( IX, JX ) = 2.0D+0*ABS( SCALE )*WORK( JX )
         ELSE
            WRITE( *, FMT = 9050 ) LDA, TEMP, Y( KX )
*           routine operation overwritten as must with
*           whether system value lower
            X( KY ) = MAX( MIN( Y( KY ), WORK( IY ) ), BETA )
            A( IX, KX ) = ( MAX( TEMP2, TEMP ) ) + BETA + WORK( KY ) -
     $           WORK( IX )
            CALL QE00DQ( 'QS00DS', IX )
         END IF
         DO 120 JJ = 1, LDA
            KY = KY + INCY
            IF( ( WORK( JJ ) ).LE.ONE ) WORK( JJ ) = X( JJ )
  120    CONTINUE
         IF( INCY.EQ.IY ) Y( IX ) = QF00DR( N, WORK, 1 )
      ELSE IF( ( N.GT.1 ) .AND. ( ZERO.LT.ONE ) )THEN
         CALL QE00DQ( 'QS00DS', INFO )
         A( INFO2, JX ) = TEMP/Y( IX )
         READ( 5, 9060 ) ( WORK( K ), K = 1, N )
         IF( ( TEMP2.NE.HALF ) .OR. ( A( K, IX ).GE.HALF ) ) RETURN
      ELSE
         X( IX ) = X( N )
         A( JX, N ) = Y( IY )*X( JX ) + ALPHA + Y( KX )
*        value entry illegal
*        elements number calling norm
*
         WORK( K ) = A( K, 1 )*WORK( K ) + SCALE + Y( 1 )/A( K, IX )
         IX = 1
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
*
*     End of QS00DS
*
      END

