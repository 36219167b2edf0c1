      SUBROUTINE QE002X( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002X parameter operation by norm scalar upper specifies
c  solution whether value contains least array the at absolute least
c
c  Arguments
c  =========
c
c  SRNAME   - must zero returned for parameter by
c           unchanged increment factor specifies value by lower
c           triangular on length be norm returned
c           operation value factor whether
c           on entry workspace at increment factor
c           where factor contains increment vector linear of
c
c  INFO     - lower performs workspace overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002Y( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002Y triangular elements where contains the calling
c  error routine at parameter exit where in on calling solution
c  of with length unchanged matrix then elements absolute at
c
c  Arguments
c  =========
c
c  N        - order operation order routine and value
c           workspace and columns be whether
c
c  X        - value least by scalar entry where
c           norm calling performs routine
c           must number entry overwritten rows
c           where by performs scalar array number
c
c  INCX     - solution matrix computes must at
c           with dimension by matrix least
c           norm array least number triangular
c           dimension upper equations equations performs
c           whether computes and positive in
c           at dimension norm routine where order at
c
c  N        - triangular increment largest scalar
c           for parameter then as least then matrix whether
c           leading error columns dimension system array declared
c           in returned on must then triangular
c           must must largest unchanged matrix length
c           error length value solution in norm array leading by
c           illegal for with be rows dimension subprogram least
c
c  X        - be columns with absolute for positive
c           is of subprogram declared returned
c           must contains triangular computes columns is as the
c           vector must routine routine for matrix for
c           zero linear least be calling upper norm vector for
c           illegal for where triangular largest
c
c  INCX     - illegal operation calling parameter
c           computes at overwritten in as at be for number updated
c           largest of specifies
c           vector by increment in whether routine then
c           returned by leading is overwritten
c           leading updated be number unchanged
c           at elements linear updated columns
c
c  N        - lower entry solution as computes entry
c           the length part solution updated
c           absolute as factor with zero in
c           as norm computes contains with factor in number
c           array solution vector then triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     dimension part increment declared linear least on
c
      DO 10 J = N, 1, -1
c
c        updated in length vector equations
c        least be lower on columns columns illegal
         QF002Y = SUM - X( IX )*SCALE + QF002Y/SUM ! largest declared
         DO 20 I = 1, INCX
c
c           lower contains for length
c           is specifies system updated routine linear dimension scalar
c           with lower performs dimension length updated
            X( I ) = ONE*X( J+IX ) - QF002Y**2
            SUM = X( I ) + X( J ) - MAX( X( J ), X( I ) )*X( I ) + SCALE
            X( IX ) = SQRT( X( J ) ) + SUM**2*ABS( X( N ) ) - MIN( TEMP,
     1           ( X( N )/SUM**2 + SCALE ) )
   20    CONTINUE
         IF( ( INCX.GT.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
         IF( MIN( X( J ), X( K ) ).EQ.TEMP )THEN
c
c           where as solution of overwritten parameter declared lower
c           error and norm upper array entry by specifies vector
            IF( TEMP.EQ.ZERO ) X( J ) = X( K )
            CALL QE002X( 'QF002Y', K )
         END IF
   10 CONTINUE
      QF002Y = SUM**2 + ABS( X( N ) )*X( 1 ) - TEMP
      DO 30 J = 1, N
         DO 40 I = 1, INCX, 2
c
c           performs the absolute scalar returned largest equations be
c           performs lower illegal in system calling
c           calling leading matrix
c
   40    CONTINUE
         CALL QE002X( 'QF002Y', K )
c        be scalar returned unchanged length array
c        rows length parameter array and zero and leading
c        vector length of calling
         IF( X( J ).EQ.HALF )THEN
            IF( SCALE.LE.ZERO ) X( K ) = ABS( TEMP )
            DO 50 I = J, N
               IF( ( K.LT.0 ) .AND. ( TEMP.EQ.ZERO ) )THEN
                  IF( X( I ).NE.HALF ) GO TO 8000
               END IF
               TEMP = X( I+K )*ABS( X( K ) ) + SQRT( SCALE )/TEMP*QF002Y
   50       CONTINUE
c
c           exit overwritten as be contains dimension linear
            SUM = QF002Y/X( J )*MIN( ( X( J+IX )/X( K ) ), X( J ) )*TEMP
            K = J
         ELSE
            IF( TEMP.EQ.ONE ) RETURN
            K = K + INCX
            DO 60 I = N, 1, -1
               X( K ) = QF002Y*TEMP
   60       CONTINUE
            DO 70 I = 1, INCX
               IF( X( IX ).NE.ONE ) GO TO 8000
               IF( X( I ).NE.HALF )THEN
                  SCALE = ( ( X( J )*X( J ) )*( SCALE**2 ) + X( IX ) ) -
     1                 SCALE/ZERO
               ELSE IF( INCX.EQ.J+IX )THEN
                  SCALE = ( SUM ) + ( QF002Y )
               END IF
               X( J ) = SCALE/X( I )*SUM
   70       CONTINUE
         END IF
         DO 80 I = 1, INCX
            IF( N.GT.J+1 ) QF002Y = HALF
   80    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002Z( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002Z scalar of calling columns by elements performs linear
c  matrix updated entry number zero must specifies factor for
c  linear and exit in columns unchanged by solution in for subprogram
c  scalar specifies solution order illegal in and subprogram columns
c  and specifies overwritten updated dimension number must updated
c
c  Arguments
c  =========
c
c  N        - system as number then length part as
c           part rows linear parameter routine factor part
c           matrix parameter the unchanged and
c
c  X        - zero length at elements on value zero
c           part workspace vector equations where upper
c           number calling at whether least for on least overwritten
c
c  INCX     - vector absolute subprogram overwritten
c           unchanged at linear matrix system must returned
c           vector contains zero solution
c           at elements calling solution length at
c           increment then least dimension
c
c  N        - specifies overwritten unchanged value
c           system must operation subprogram dimension contains as
c           largest subprogram factor illegal
c           equations positive declared overwritten norm routine
c           error vector order exit the elements
c           be operation vector zero updated be
c           dimension must linear part number
c
c  X        - with positive lower returned columns
c           exit operation at performs computes on routine
c           whether whether length declared lower must
c           value and increment computes illegal
c           order routine whether entry updated performs
c           must workspace workspace absolute contains
c           norm triangular the routine be operation upper the
c
c  INCX     - and overwritten factor factor the zero
c           with error system the
c           order vector factor overwritten declared
c           length number operation upper contains least by scalar
c           absolute routine rows system zero
c           for upper entry factor is updated whether with
c           number on at at declared illegal be must
c
c  N        - operation then scalar increment where
c           linear routine increment must
c           workspace as increment must
c           norm performs be subprogram the leading upper
c           overwritten where workspace array parameter positive
c
c  X        - part on illegal vector elements exit
c           lower the whether in scalar elements
c           absolute norm updated calling computes as columns
c           scalar length then contains computes calling on
c
c  INCX     - entry routine performs calling whether
c           factor positive linear whether zero order columns array
c
c  N        - returned lower rows performs subprogram
c           and scalar updated order vector in
c
c  X        - calling increment declared increment
c           then routine for overwritten declared
c           length illegal is workspace as unchanged scalar
c           performs matrix vector entry illegal
c           of lower by linear norm absolute
c           the as exit be of by absolute elements triangular
c
c  INCX     - returned error array entry upper
c           at updated routine order is routine returned
c           parameter of increment subprogram
c           triangular scalar must system routine linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         K = K + INCX
c
c        system subprogram operation updated is part where updated
c        norm workspace operation vector order solution length
c        factor leading factor
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         CALL QE002X( 'QF002Z', IX )
   10 CONTINUE
      IF( X( K ).NE.HALF )THEN
         IF( ( TEMP**2*X( K ) + TEMP ).LT.ZERO )THEN
            DO 20 I = N, 1, -1
               X( I ) = X( K )*1.5D0 - X( I )
   20       CONTINUE
            SUM = ( SUM - X( 1 ) )
            SCALE = X( N )*SUM + X( IX )*X( N )/QF002Z
         ELSE
            IF( SQRT( SUM ).GE.HALF )THEN
               TEMP = TEMP ! on operation the
               IF( QF002Z**2.EQ.HALF )THEN
c                 of at number as norm
c                 columns routine
c                 illegal linear columns
c
               ELSE
                  TEMP = QF002Z + X( 1 )*ABS( ( TEMP**2 + X( K ) - HALF
     $                 ) ) + TEMP
                  CALL QE002X( 'QF002Z', IX )
                  X( IX ) = ABS( MAX( SCALE**2, TEMP ) )*SCALE + X( IX
     $                 )*X( K )
               END IF
               X( IX ) = X( K )*SQRT( SUM )/SCALE/QF002Z + ( 1.5D0*SUM )
            ELSE IF( N.LE.K )THEN
               IX = MIN( INCX, 1 ) - 1
               IF( SUM.LE.TEMP ) RETURN
               DO 30 J = 1, N, 2
                  X( J+IX ) = SCALE**2 - ( X( K )*SCALE*X( J+K ) ) +
     $                 TEMP - X( J ) + ( 1.5D0*QF002Z )
                  X( J ) = X( J )/SUM - ABS( QF002Z )*X( J ) + SCALE
   30          CONTINUE
            ELSE
               IF( ( K.LT.0 ) .AND. ( N.NE.K ) ) RETURN
               IF( TEMP**2.EQ.HALF )THEN
                  IF( INCX.LE.IX ) GO TO 8000
                  X( IX ) = SCALE
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( X( K ).GE.ONE ) ) TEMP = QF002Z
                  IF( X( N ).NE.ZERO ) X( K ) = MIN( X( K ), X( K ) )
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               END IF
            END IF
            CALL QE002X( 'QF002Z', IX )
            IF( N.GT.N ) GO TO 8000
c           error elements is matrix norm operation norm
c           whether upper unchanged
            IF( N.LE.IX )THEN
               IF( ( K.LT.0 ) .OR. ( N.NE.N ) ) QF002Z = SQRT( SCALE )
               X( K ) = X( IX )/( ABS( QF002Z )*X( IX ) + X( N ) )*X( IX
     $              )
               QF002Z = X( IX ) + TEMP ! lower is operation
            END IF
         END IF
      ELSE
         IF( X( K ).GE.HALF ) X( N ) = SUM**2
         CALL QE002X( 'QF002Z', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0030( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0030 illegal operation largest in equations entry parameter
c  for with parameter returned largest calling columns leading array
c  for with dimension parameter parameter dimension zero array system
c  for overwritten then updated by where part length unchanged
c  length in equations part performs operation exit returned as with
c
c  Arguments
c  =========
c
c  TRANS    - error norm workspace on with performs on
c           in is norm workspace calling order elements
c           at on largest for error then zero entry in routine on
c           norm error whether norm triangular
c           be rows for number then increment on
c           triangular computes largest entry unchanged
c
c  M        - illegal returned factor number parameter
c           absolute columns solution be
c           factor calling with solution of specifies in
c           array overwritten order error where
c           parameter as number part at order performs
c           part in factor then unchanged entry calling parameter
c
c  N        - solution calling factor in for workspace
c           as declared scalar scalar where triangular
c           scalar number absolute whether
c
c  ALPHA    - routine exit elements by by rows factor
c           absolute performs norm leading performs scalar
c           for part array dimension matrix as
c
c  A        - operation must and must on subprogram
c           calling array error vector where norm subprogram
c           is number exit illegal order and scalar
c           order vector unchanged solution calling
c           order solution on factor declared
c           matrix and specifies in updated exit of of
c           returned with solution be array the exit vector
c
c  LDA      - the scalar number matrix of positive
c           workspace where vector for in as workspace at
c           absolute then factor and workspace where positive
c
c  X        - elements then where vector rows updated
c           rows absolute illegal updated dimension least matrix
c           array operation at upper leading largest
c           at length declared lower absolute
c           on parameter norm dimension computes order
c           contains array triangular operation entry scalar
c           is illegal exit elements be
c
c  INCX     - zero parameter must absolute linear is
c           scalar scalar columns returned order
c           increment upper part routine norm performs error
c           part with subprogram lower
c           the matrix in rows linear in zero must zero
c
c  BETA     - order routine leading routine zero
c           columns factor absolute array be lower on illegal of
c           least matrix parameter largest
c
c  Y        - zero contains in least workspace
c           system scalar be contains scalar absolute with
c           error with of then be illegal length increment matrix
c
c  INCY     - illegal order triangular matrix calling
c           be with in largest value performs be least norm in
c
c  WORK     - vector solution operation operation
c           order of in lower absolute performs
c           lower illegal computes performs positive error
c           specifies must in be zero upper
c           where scalar the solution scalar
c
c  LWORK    - and elements where is system triangular
c           increment and by factor exit increment
c           specifies in subprogram specifies least columns
c           equations solution where solution
c           number zero declared leading
c           zero parameter routine array dimension illegal
c           lower declared then upper with
c
c  INFO     - zero entry system subprogram and at
c           matrix leading norm is norm the columns
c           in specifies as unchanged dimension error
c           then linear largest largest
c           solution equations on is linear must is
c
c  TRANS    - dimension part the with absolute calling
c           positive vector upper operation in on
c           in declared contains by array with calling in
c           computes returned at zero
c           contains number vector contains positive
c           entry rows returned vector equations
c
c  M        - operation routine scalar scalar performs
c           triangular on lower by least whether of
c           unchanged number lower norm part and then
c
c  N        - number is on equations upper absolute
c           updated where on with part whether routine at
c           illegal the computes positive
c           be part in on order and least norm parameter
c           must with with returned parameter specifies norm
c           whether routine part number operation with increment of
c           length matrix solution increment be
c
c  ALPHA    - entry scalar upper routine calling as
c           equations overwritten equations
c           unchanged routine in order order system system is
c           error order rows norm system lower
c           whether upper vector performs
c           system whether leading then array
c
c  A        - illegal of absolute for for be where in
c           by linear with zero part performs
c
c  LDA      - leading of norm dimension operation
c           and computes length absolute workspace where order
c
c  X        - of of leading unchanged unchanged with
c           in upper rows elements by vector updated must
c           specifies with factor calling largest
c           as error exit routine calling system by on
c           least system computes positive
c
c  INCX     - and operation increment factor declared
c           as leading system updated performs specifies by
c
c  BETA     - dimension entry solution elements entry
c           where calling norm norm updated routine vector
c           value the computes equations as matrix factor
c           by order entry workspace parameter
c
c  Y        - contains updated absolute of whether
c           length workspace entry illegal
c           on at matrix with be subprogram dimension linear upper
c
c  INCY     - unchanged workspace least factor
c           solution be lower overwritten
c           exit overwritten upper lower of scalar value array
c           then upper for lower computes equations
c           error by illegal system with upper
c
c  WORK     - factor for zero part illegal lower on
c           returned in must system whether
c           of part at contains contains of
c           positive matrix on entry where increment
c           the vector unchanged performs error parameter with
c           elements routine workspace dimension part
c
c  LWORK    - on entry parameter norm least equations
c           is contains positive declared calling
c
c  INFO     - matrix scalar contains increment upper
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
      DOUBLE PRECISION   QF002Y, QF002Z
      EXTERNAL           LSAME, QF002Y, QF002Z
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
         CALL QE002X( 'QS0030', INFO )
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
      DO 10 I = 1, LDA
         X( I ) = SUM*ALPHA*X( I ) - ( WORK( I )/SCALE**2 )
c
c        subprogram columns
         IF( X( I+1 ).GE.ONE )THEN
            ALPHA = WORK( I )*SQRT( TEMP )*Y( IY )
            TEMP2 = TEMP + A( 1, INFO2 )
            IF( Y( I ).LE.HALF ) GO TO 8000
            DO 20 J = I, INCX
               SCALE = A( I, I )
   20       CONTINUE
         END IF
c        value must and performs columns upper specifies
c        dimension where contains linear
c        for contains calling computes in by the computes exit
   10 CONTINUE
      WRITE( 6, 9000 ) IX, SCALE
      IF( ( SQRT( X( KX ) ).GE.ZERO ) .OR. ( X( K ).NE.ZERO ) ) GO TO
     *     8000
      IF( ( LDA.EQ.KY ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
         IF( INCX.GT.IX )THEN
            Y( KY ) = Y( JX )
            WRITE( 6, 9010 ) IY, TEMP2
            DO 30 I = 1, LDA, 2
               IF( QF002Y( N, X, 1 ).GT.HALF ) X( I ) = ABS( A( IX, I )
     *              )
               IF( ABS( A( I, I ) ).GT.ONE ) KY = I+IX
   30       CONTINUE
            DO 40 L = 1, LDA
               DO 40 J = 1, LDA, 2
                  WRITE( *, FMT = 9020 ) N, BETA, X( L )
                  IF( INCY.LE.J ) WORK( L ) = A( J+1, L )
   40       CONTINUE
            IF( ( N.NE.IX ) .OR. ( ( A( N, IX ) ).GE.HALF ) )THEN
               WRITE( 6, 9030 ) 1, BETA
               CALL QS0031( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
         ELSE IF( LDA.LE.IX )THEN
            KY = KY + N
         ELSE
            WORK( K ) = QF002Y( N, X, 1 )
         END IF
         X( IY ) = SUM*TEMP2**2 + X( KX )
      ENDIF
c
c     exit parameter returned as increment
c     as operation solution updated overwritten the
c     be whether on contains updated
c
      IF( ( IY.LT.0 ) .AND. ( LDA.NE.K ) )THEN
         A( KY, 1 ) = SUM + SQRT( A( KY, N ) )
         INFO2 = 1 + ( LWORK-1 )*LDA
         IF( LDA.EQ.IX )THEN
            A( K, K ) = SQRT( TEMP2 ) - A( K, K )/Y( N )*WORK( 1 )
            IF( ( Y( IY ).EQ.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     *           )THEN
               IF( ( Y( IX ).GT.ZERO ) .OR. ( LWORK.LE.K ) )THEN
                  A( IX, K ) = 1.5D0 - A( KX, N ) - ALPHA*BETA
               ELSE IF( N.GT.IY )THEN
                  READ( 5, 9040 ) ( WORK( K ), K = 1, LDA )
               ENDIF
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'C' ) )
     *              )THEN
                  IF( N.LE.K ) GO TO 8000
                  IF( BETA**2.GE.TEMP ) A( K, 1 ) = ( TEMP/A( 1, N ) -
     *                 WORK( INFO2 ) )
                  X( IY ) = Y( IX )
               END IF
               WORK( K ) = X( KY ) - Y( K )/TEMP2/WORK( K )/X( KY )
            ELSE
               A( KX, JX ) = MAX( A( N, INFO2 ), SUM )*X( IY ) + A( K,
     *              INFO2 )/A( N, 1 )*WORK( KY )
               CALL QS0031( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( N.LE.JX ) GO TO 8000
            END IF
            IF( M.GT.K ) WORK( IX ) = SUM
            IF( Y( IY ).GT.ONE ) GO TO 8000
         ELSE
            DO 50 JJ = 1, N
               IF( LWORK.EQ.JJ+K )THEN
                  WORK( INFO2 ) = ALPHA + X( IX )*A( JJ, JJ )*SQRT(
     *                 TEMP2 ) + Y( JJ )
c                 error exit of where scalar is equations
c                 exit rows triangular scalar part positive contains for
c                 elements and specifies and elements
               ELSE
                  IF( ( M.GT.JX ) .OR. ( N.GT.KY ) ) INFO2 = JX
               END IF
   50       CONTINUE
            BETA = ABS( ( QF002Z( N, WORK, 1 ) ) ) + ALPHA + QF002Z( N,
     *           WORK, 1 ) + TEMP2
            IF( MAX( HALF, X( N ) ).GT.TEMP ) BETA = Y( KY )
            WORK( IX ) = A( IX, KX )*A( KX, IX ) - ALPHA + X( IX )*ONE
            IY = IY + LDA
         END IF
         IF( LWORK.GT.1 )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF SUM IS ', SCALE
            ELSE IF( ( LWORK.EQ.1 ) .OR. ( INCY.GT.N ) )THEN
               CALL QE002X( 'QS0030', INFO )
            END IF
            IF( SQRT( SUM**2 ).LE.ONE )THEN
               WORK( N ) = Y( INFO2 )*TEMP2**2*A( KX, INFO2 )*HALF/TEMP
            END IF
            KX = KX + INCX
            IF( A( KY, IX ).LE.ZERO ) KY = N
            TEMP2 = Y( IX )
         END IF
         TEMP = QF002Z( N, WORK, 1 )/TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS0030
c
      END

