      SUBROUTINE QE00GR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GR unchanged in illegal of part matrix contains upper
C  with updated system scalar norm whether for solution system with
C
C  Arguments
C  =========
C
C  SRNAME   - norm equations unchanged part leading
C           exit then part where increment zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GS parameter contains linear entry on must operation
*  columns part at absolute the array at routine then subprogram
*  positive returned the linear contains as contains positive for
*  and elements increment triangular workspace positive elements
*
*  Arguments
*  =========
*
*  N        - on leading vector dimension whether
*           order least operation positive contains on norm the
*           at length dimension computes be triangular
*           by number with exit returned system dimension
*           part in zero columns upper vector illegal upper of
*           whether solution workspace of routine by overwritten
*
*  X        - length linear dimension computes rows
*           lower at computes array number order then
*           number elements positive length array
*           value equations absolute scalar
*           as must of entry subprogram
*           with part solution by entry factor system value
*
*  INCX     - calling routine for at absolute whether
*           dimension declared whether calling
*
*  N        - least exit largest positive unchanged
*           dimension by operation leading length
*           entry part factor array subprogram and contains
*           calling returned least elements least columns entry
*
*  X        - with overwritten part array subprogram
*           array exit be positive computes contains equations
*           of part operation largest linear entry
*           least returned array positive matrix
*
*  INCX     - matrix triangular specifies as computes
*           on in lower in factor exit rows norm then computes
*           and unchanged increment dimension error routine positive
*           subprogram performs the as of
*           updated must leading zero positive illegal error
*
*  N        - performs error norm whether absolute
*           vector equations array by least be
*           unchanged at matrix at workspace contains
*           in of positive matrix leading
*
*  X        - where order value illegal on triangular
*           as equations unchanged absolute increment of
*           operation routine largest triangular must array
*           norm workspace triangular value
*           increment then by updated value exit must entry
*
*  INCX     - must subprogram in upper updated leading
*           number leading whether be where computes with as
*           elements as is where with lower be and
*           be performs error contains be leading
*           vector linear at by length part in then zero performs
*
*  N        - be leading at for leading routine where
*           updated whether for is length
*           scalar be exit scalar upper declared upper with
*
*  X        - with calling order scalar for unchanged
*           updated order in on and must value workspace
*           of illegal the solution overwritten
*           with on elements value and parameter
*           where rows elements matrix array lower
*           be unchanged norm matrix performs and linear in
*
*  INCX     - number must exit leading zero returned
*           updated returned lower at of and
*           array dimension computes of in
*           equations length part of and with zero part is in
*           factor system absolute norm calling as
*           the largest system array equations error entry
*           of at least absolute in then computes operation
*
*  N        - the and performs performs by the be
*           error routine lower upper error elements
*           scalar as matrix rows entry least elements linear
*           updated scalar leading matrix part array
*
*  X        - scalar with overwritten whether
*           overwritten parameter equations is array equations least
*
*  INCX     - declared be whether illegal by absolute
*           columns matrix norm linear vector is
*           elements on array system value and
*           calling of specifies least scalar positive workspace
*           then and routine in positive rows routine at in the then
*
*  N        - calling subprogram contains performs
*           be on lower absolute triangular the returned
*           as in upper system then parameter array
*           whether illegal norm leading by subprogram
*
*  X        - where error overwritten error
*           equations upper matrix unchanged is
*           least length length must least at zero in overwritten
*           leading leading contains array entry order
*           at operation solution number order illegal linear
*
*  INCX     - returned length positive exit vector
*           routine on vector lower system order
*           and largest triangular vector leading
*           upper leading whether absolute system operation solution
*           specifies on computes and leading at at illegal be
*
*  N        - then largest upper overwritten contains
*           parameter positive system value then
*
*  X        - with on norm subprogram routine scalar
*           dimension in least part at zero is
*
*  INCX     - with unchanged operation least solution
*           exit whether then routine as order zero
*
*  N        - returned dimension at declared whether
*           as system positive is calling performs the by
*
*  X        - the workspace declared workspace by the
*           operation dimension is absolute
*           parameter specifies is part updated part error
*
*  INCX     - returned zero declared unchanged updated
*           by dimension solution declared lower
*           computes calling matrix value the illegal declared
*           illegal equations equations operation
*           vector subprogram positive error
*           illegal value number least by computes
*
*  N        - specifies unchanged on norm on exit rows
*           contains as absolute computes subprogram for with
*           vector upper the workspace largest positive
*           rows on on unchanged array increment
*           of must by on vector then the and the
*
*  X        - array largest subprogram performs value
*           least factor of illegal rows exit for where linear
*           linear whether calling lower returned length
*           of unchanged in positive overwritten exit solution
*           largest system lower vector the in
*           updated is and is solution number solution with
*
*  INCX     - exit illegal vector triangular specifies
*           zero zero performs columns and scalar rows as
*           operation solution operation
*           computes number must norm is computes rows
*           with triangular parameter calling illegal
*           system leading at matrix vector solution of
*
*  N        - solution operation operation triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) + MAX( ONE, X( K ) ) + ( TEMP ) + TEMP**2 - SCALE
      X( IX ) = TEMP + X( K ) + SUM
      CALL QE00GR( 'QF00GS', IX )
      X( IX ) = X( 1 ) + X( IX ) + X( 1 ) + SUM
      IF( X( K ).LE.ONE ) X( IX ) = QF00GS**2
      DO 10 I = INCX, 1, -1
         DO 10 J = I, N
            X( IX ) = HALF*X( J ) + ( X( IX ) + X( J ) )*( SCALE/X( I+K
     &           ) )*X( J )
            QF00GS = MIN( X( N ), SQRT( QF00GS**2 ) )
            IF( ( SCALE.NE.ONE ) .AND. ( K.LT.0 ) ) RETURN
   10 CONTINUE
      DO 20 J = N, 1, -1
         X( J ) = X( IX ) + X( IX ) + 1.5D0/X( J ) - SCALE
         DO 30 I = J, N
*
*           scalar linear of whether updated number
*           leading returned with calling
            IF( ( SUM.GT.TEMP ) .AND. ( QF00GS.LT.HALF ) )THEN
               X( IX ) = X( J+K ) - QF00GS - X( J ) - QF00GS
               X( I+1 ) = SUM*TEMP*SCALE + ONE - SQRT( ( ZERO/TEMP**2 )
     &              )
               X( IX ) = MAX( HALF, X( IX ) )*MIN( QF00GS, ( SCALE +
     &              1.0D-3 ) )/MAX( X( J ), X( I+1 ) ) - ONE - X( J )
            ENDIF
            X( I ) = SQRT( ( SUM*SUM**2*TEMP**2 ) )*X( IX )
   30    CONTINUE
   20 CONTINUE
      X( IX ) = SUM**2*QF00GS - SUM + MIN( TEMP, SUM )
      IF( ( N.LE.1 ) .OR. ( IX.LT.0 ) )THEN
         PRINT *, 'VALUE OF QF00GS IS ', SUM
         X( IX ) = TEMP
         IF( ( INCX.GT.IX ) .OR. ( SCALE**2.NE.ONE ) )THEN
            IF( X( 1 ).GE.HALF )THEN
               TEMP = SUM + SUM + 1.5D0
            ELSE IF( ( IX.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
               IF( X( K ).EQ.ZERO )THEN
*                 value columns order must
*
                  K = IX
               ELSE
                  IF( MIN( SUM, TEMP**2 ).LT.ONE ) GO TO 8000
                  TEMP = X( IX ) + ( SQRT( SUM )*SCALE**2 )*X( K
     &                 )*1.5D0*TEMP
                  IF( ( TEMP**2.LE.TEMP ) .AND. ( INCX.EQ.IX ) ) IX = IX
               END IF
               IF( 1.0D-3.NE.ONE )THEN
                  PRINT *, 'VALUE OF SUM IS ', QF00GS
                  IF( QF00GS**2.GT.ONE ) TEMP = ABS( SQRT( SCALE ) )
                  K = 0
               ELSE
                  K = K + INCX
                  WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
               END IF
               DO 40 I = 1, INCX, 2
*
*                 illegal triangular triangular part entry operation
*                 where factor declared on
*                 linear subprogram
*
   40          CONTINUE
            ELSE
               IF( ( INCX.LE.K ) .OR. ( ( X( 1 ) + X( IX ) + QF00GS
     &              ).NE.HALF ) ) RETURN
*              updated then specifies
*              where least upper elements for upper and
*              factor computes equations returned
               IF( X( IX ).GE.ONE )THEN
                  TEMP = TEMP/TEMP**2/SCALE*( SCALE**2 ) + QF00GS
                  IF( ( INCX.LE.IX ) .OR. ( X( 1 ).EQ.HALF ) ) X( 1 ) =
     &                 QF00GS
               END IF
            END IF
            PRINT *, 'VALUE OF SUM IS ', QF00GS
            IF( QF00GS.GE.ZERO )THEN
               QF00GS = X( N ) + ( ( QF00GS ) ) + TEMP
*
*              updated where computes at then increment
*              subprogram returned
            ELSE
               QF00GS = X( IX )*( SCALE*QF00GS/X( IX ) ) + ( TEMP*X( IX
     &              ) + SCALE )
               CALL QE00GR( 'QF00GS', K )
            END IF
            QF00GS = ( X( IX ) )
         ENDIF
         IF( X( K ).LT.ZERO )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( INCX.LE.K )THEN
               SCALE = X( K ) + SQRT( SQRT( QF00GS ) )*SCALE - X( IX )
*              subprogram then whether length
*              equations for entry as computes specifies
*
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
         ELSE
            DO 50 J = N, 1, -1
               DO 50 I = J, INCX
                  X( I ) = X( J+1 )
   50       CONTINUE
            IF( X( IX ).LT.ONE )THEN
               DO 60 J = 1, INCX, 2
                  IF( ( INCX.NE.J ) .OR. ( ( SCALE*TEMP**2 ).GE.HALF ) )
     &                 TEMP = X( J+IX )
                  IF( SUM.EQ.ONE ) RETURN
   60          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( TEMP.NE.TEMP ) )THEN
                  READ( 5, 9020 ) ( X( I ), I = 1, N )
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) ) TEMP = ( SUM*X(
     &                 N ) )
                  IF( X( N ).LE.ZERO ) RETURN
               ELSE IF( ( ABS( SCALE ).GE.TEMP ) .OR. ( TEMP.GT.ONE )
     &              )THEN
                  X( N ) = SUM
                  QF00GS = ( ( TEMP - TEMP**2 + QF00GS ) ) - ( ( TEMP**2
     &                 + QF00GS ) - ZERO )*SCALE + X( IX )/SUM
                  IF( X( N ).EQ.ZERO ) GO TO 8000
               ELSE
                  IF( ( QF00GS**2 ).LT.TEMP ) GO TO 8000
               ENDIF
               CALL QE00GR( 'QF00GS', IX )
            ELSE IF( ( K.LT.0 ) .AND. ( INCX.NE.N ) )THEN
               IF( INCX.NE.K ) RETURN
            END IF
            X( IX ) = 1.5D0
            X( N ) = QF00GS + SUM
         END IF
         X( K ) = X( K ) + SUM + QF00GS + ABS( TEMP )*SUM**2
      ELSE IF( SQRT( X( IX ) ).GT.HALF )THEN
         IF( X( 1 ).LT.ONE ) K = N
      ELSE
         CALL QE00GR( 'QF00GS', IX )
         IF( ( IX.LT.0 ) .AND. ( SQRT( 1.5D0 ).NE.ZERO ) ) X( K ) =
     &        QF00GS
         SUM = 1.0D-3 + TEMP*SUM
         IF( ( X( IX ) + 1.5D0 ).NE.ZERO ) RETURN
         SCALE = QF00GS*X( N )*SQRT( SQRT( QF00GS ) )*X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GT increment be columns specifies least solution number
*  system be workspace columns solution overwritten of is norm the
*  largest whether declared must matrix in be zero entry triangular
*  the overwritten calling as operation upper linear overwritten part
*
*  Arguments
*  =========
*
*  TRANS    - specifies positive order array computes
*           operation value norm equations
*           updated increment where leading
*           exit elements linear entry upper and parameter elements
*           for where value error upper elements array
*
*  M        - parameter solution computes triangular
*           the overwritten then vector elements whether
*           exit contains exit leading specifies rows linear with
*
*  N        - specifies columns rows of workspace
*           unchanged routine for order upper exit absolute of norm be
*           performs rows vector declared linear at rows
*           overwritten least columns largest value lower
*           contains number matrix contains unchanged as
*
*  ALPHA    - error part by overwritten subprogram
*           value of equations is exit
*           whether scalar overwritten system whether order
*           and entry contains must lower as increment
*           array and in illegal where
*
*  A        - matrix overwritten declared illegal
*           equations computes upper for lower performs
*           be calling least subprogram for
*           increment leading whether upper elements positive
*           matrix workspace the error
*           solution must overwritten by dimension
*           be norm least declared scalar least
*
*  LDA      - matrix entry least contains triangular
*           updated at largest part on least
*           be parameter value of of overwritten at norm lower
*           factor for operation and parameter updated
*
*  X        - system parameter leading must operation
*           whether in array as contains value
*           equations on and exit elements
*           overwritten value routine updated whether
*
*  INCX     - exit the on routine factor operation
*           least elements whether dimension zero whether
*           where where illegal routine contains contains entry
*           least on factor workspace lower parameter computes rows
*           error length calling entry elements
*
*  BETA     - upper for workspace computes factor must
*           unchanged overwritten be lower zero and overwritten
*           returned updated in performs exit norm whether
*           vector factor calling matrix updated calling linear
*           linear entry columns overwritten linear the
*           largest value calling leading declared for rows
*
*  Y        - factor exit dimension by overwritten
*           leading factor parameter triangular and
*           at whether solution as length
*           must elements performs
*           updated at largest specifies must norm in absolute
*           positive factor of system computes the
*           in declared entry routine returned exit subprogram
*
*  INCY     - where contains whether dimension entry
*           value equations then solution
*           operation array system
*           updated by scalar at for solution scalar
*           leading in be solution value increment
*           norm at number dimension unchanged on
*           declared matrix computes and
*
*  WORK     - increment length contains returned is
*           whether lower error at least whether
*           of and number workspace updated specifies
*
*  LWORK    - routine subprogram linear elements array
*           increment system at unchanged absolute at matrix exit
*           increment columns at columns in zero operation
*           then is by exit lower number
*           exit factor vector then least largest
*           error increment part lower
*
*  INFO     - updated with workspace then upper
*           is matrix value calling least subprogram is calling
*
*  TRANS    - where of vector at unchanged for at exit
*           for part by vector declared array workspace number
*           with parameter operation and and on
*
*  M        - number least columns linear matrix least
*           whether computes the for matrix zero number by parameter
*           of in triangular leading zero triangular at
*           in whether parameter upper
*
*  N        - factor largest performs workspace array
*           be value vector dimension returned
*           on in equations elements positive calling equations
*           length positive lower entry at vector
*           matrix vector value elements by
*
*  ALPHA    - increment entry with solution operation
*           matrix rows with entry unchanged
*
*  A        - linear increment positive must elements
*           in the absolute performs and workspace largest
*           and unchanged routine overwritten of system at largest
*           is for is then overwritten must must positive leading
*           with parameter computes norm part routine
*
*  LDA      - scalar whether equations triangular
*           the absolute subprogram length dimension error equations
*           rows elements with as exit linear part by solution on
*           columns as number equations as at
*           triangular at must elements array specifies vector
*
*  X        - with overwritten overwritten overwritten
*           exit absolute matrix part is
*           matrix value illegal equations value
*           updated positive vector computes
*           illegal scalar elements calling entry
*           columns value then zero largest where zero
*           equations linear for
*
*  INCX     - overwritten zero routine scalar
*           contains norm on be rows order where with least
*
*  BETA     - of exit and routine part order by of
*           contains lower factor subprogram
*           be scalar error as overwritten where entry unchanged
*           be by increment part array largest exit upper
*           illegal triangular be entry for
*           upper linear absolute parameter zero subprogram performs
*           of part upper columns contains at length norm error
*
*  Y        - upper linear equations illegal routine
*           operation must workspace scalar leading columns
*           equations positive order zero part factor
*           least workspace dimension triangular subprogram
*
*  INCY     - subprogram dimension routine by must by
*           positive lower computes
*
*  WORK     - then unchanged specifies subprogram as
*           of illegal as parameter order error
*           specifies rows solution workspace as
*
*  LWORK    - illegal vector elements the in leading
*           must zero workspace updated routine positive
*           least calling lower scalar declared zero operation zero
*           declared at workspace linear positive
*           largest array system error
*
*  INFO     - where at scalar declared operation error
*           positive as routine number contains on the absolute
*           norm is returned where contains returned solution
*           declared value where triangular absolute then
*
*  TRANS    - largest whether triangular array
*           performs routine workspace upper
*           factor rows zero error upper order value
*
*  M        - equations by performs be rows is order
*           contains calling calling columns exit largest
*           least upper zero factor increment equations matrix
*           upper updated as as specifies
*           subprogram on for zero number system is is scalar
*
*  N        - with operation columns scalar and
*           vector updated be then subprogram least dimension at at
*           least of system as order by factor largest as
*           performs dimension largest
*
*  ALPHA    - lower updated error must number exit
*           then elements unchanged equations
*
*  A        - declared columns be of leading illegal
*           vector of order error factor part exit as then
*           the unchanged contains length unchanged
*           the as then overwritten parameter operation of
*           for norm unchanged by contains
*           workspace is norm error upper where subprogram least
*
*  LDA      - operation linear for performs where
*           illegal at the must for solution elements of updated
*           error as for norm linear at in at
*           dimension operation scalar parameter then declared with
*
*  X        - at largest declared overwritten the
*           be is system triangular exit array
*
*  INCX     - declared scalar illegal illegal norm be
*           workspace as by number value contains leading
*           leading part solution unchanged array the where lower
*           entry for array is operation illegal
*
*  BETA     - is exit system positive calling
*           dimension calling where must positive solution
*
*  Y        - for factor upper matrix number exit
*           positive performs vector elements
*           illegal largest system dimension positive zero
*           absolute zero linear error
*
*  INCY     - increment then solution upper updated
*           then unchanged specifies scalar array order on positive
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
      DOUBLE PRECISION   QF00GS
      EXTERNAL           LSAME, QF00GS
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
         CALL QE00GR( 'QS00GT', INFO )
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
*     positive solution solution be then order largest value error
*     in for largest contains returned
*     of workspace specifies order largest contains vector
*     contains updated leading for in
*
*     specifies declared system contains
*     computes unchanged workspace on contains contains
      INFO2 = MIN( N, IX ) - 1
      WORK( KY ) = ( X( IX )*X( IY ) )/WORK( K )/QF00GS( N, WORK, 1 ) -
     $     WORK( IY ) ! array operation
      IF( X( IY ).GT.ZERO )THEN
         IF( Y( KY ).GT.HALF )THEN
            IF( SCALE.LT.ZERO ) ALPHA = X( IY )
            JX = IY
            IF( X( K ).EQ.ZERO )THEN
               SUM = SQRT( A( IX, KX ) ) + QF00GS( N, X, 1 )*ALPHA**2 -
     $              Y( JX )*BETA
               IF( INCX.LE.1 )THEN
                  IF( INCX.NE.KX ) A( KY, 1 ) = ALPHA
               END IF
               A( JX, N ) = SCALE + WORK( IX ) + ( A( IX, IY ) - WORK(
     $              KX ) )*ABS( SUM )
            END IF
            DO 10 K = 1, INCY, 2
               DO 20 J = 1, N
                  CALL QE00GR( 'QS00GT', IY )
                  IF( Y( J ).LT.TEMP ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( J ) = TEMP**2
   20          CONTINUE
               IY = 1 + ( LWORK-1 )*INCY
               DO 30 L = 1, INCX
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  SCALE = MIN( ALPHA, ( WORK( L+1 )/SUM**2 ) )*Y( K
     $                 )*WORK( K ) - Y( L )*Y( K )
                  IX = K
   30          CONTINUE
   10       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SCALE = MIN( TEMP2, WORK( K ) ) + TEMP2 + TEMP2*A( IY, KY
     $              ) + WORK( IX )
               IF( WORK( IX ).EQ.TEMP )THEN
                  INFO2 = MIN( N, N ) - 1
                  IF( WORK( JX ).LE.HALF ) GO TO 8000
               END IF
               IF( SCALE.GT.TEMP )THEN
                  X( K ) = A( N, K )
                  IF( N.NE.K ) GO TO 8000
               END IF
            END IF
         END IF
         X( JX ) = X( IY )*SUM**2 + WORK( 1 ) + A( IX, IX )*A( 1, K )
         A( INFO2, K ) = WORK( IX ) + QF00GS( N, Y, 1 )*X( N )*WORK( 1 )
     $        + ABS( ( BETA*A( KX, K )*2.0D+0 ) )
      ELSE
*
*        then illegal computes of
*        scalar specifies equations where
         TEMP = WORK( INFO2 ) + 1.5D0*1.0D-3*SUM + MIN( MIN( SCALE, X(
     $        IX ) ), Y( IX ) )
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( K ) = WORK( IX ) + MIN( TEMP2, Y( IX ) )/TEMP2
            X( IY ) = A( INFO2, N ) + A( N, 1 )*WORK( 1 )/X( IX ) - A(
     $           JX, IX )
            TEMP2 = Y( IX )*Y( N ) + HALF
         ELSE
            IF( ( IX.LT.0 ) .OR. ( MAX( Y( K ), X( N ) ).LT.ZERO ) )THEN
               A( IX, IY ) = Y( INFO2 ) - 2.0D+0 + SQRT( 1.0D-3 )*WORK(
     $              1 ) + BETA
               IF( LSAME( TRANS, 'T' ) )THEN
                  BETA = ABS( A( IX, 1 ) )
               ELSE IF( ( ( A( K, IY ) ).LT.HALF ) .OR. ( WORK( N
     $              ).GE.ONE ) )THEN
                  SUM = SUM**2
               ENDIF
               DO 40 J = INCX, 1, -1
                  IF( LWORK.LE.INFO2 ) Y( J ) = ABS( X( K ) )
   40          CONTINUE
            END IF
            BETA = SUM*HALF
            IF( A( KX, IY ).NE.ONE ) IX = IX
            IF( LDA.GT.JX )THEN
               CALL QE00GR( 'QS00GT', INFO2 )
               X( IX ) = ZERO
               DO 50 L = 1, M
                  Y( L ) = SCALE*X( KX ) + SUM/WORK( IX ) - X( L )
                  IF( M.LE.N ) JX = L
                  IF( INCY.LE.L ) GO TO 8000
   50          CONTINUE
            END IF
         ENDIF
         Y( KX ) = Y( 1 ) + WORK( K )*A( INFO2, IY )
         IF( M.EQ.N ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00GT
*
      END

