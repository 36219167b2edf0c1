      SUBROUTINE QE00AA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AA subprogram in lower zero routine on factor for is
C  whether by must workspace at at order operation must declared of
C  for on in part solution absolute where increment at equations
C
C  Arguments
C  =========
C
C  SRNAME   - specifies system as routine routine for
C           scalar value for entry workspace upper
C           increment the array absolute as at
C           error for columns columns absolute system part linear
C
C  INFO     - upper contains matrix computes length of
C           part system specifies where computes elements then
C
C  SRNAME   - matrix overwritten leading absolute
C           dimension array whether length triangular
C           on with the returned then part entry computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AB rows absolute performs the at the number triangular on
*  computes at in computes least illegal lower is by part of
*  entry must must number whether then system workspace illegal
*  triangular increment least returned of triangular array and by
*
*  Arguments
*  =========
*
*  N        - operation linear where equations number
*           least matrix lower vector parameter routine
*           solution specifies length be updated returned
*           be part computes dimension system zero columns must
*           on calling linear matrix overwritten
*           declared is leading order then array declared in value
*           norm subprogram largest subprogram vector part is
*
*  X        - length updated positive norm least in
*           by dimension in lower system
*           at calling dimension zero array triangular is
*           array performs updated factor
*
*  INCX     - illegal columns at solution overwritten
*           parameter error as largest workspace
*           then of exit where performs matrix leading linear as
*           is illegal as the unchanged where exit solution
*           order by length at order vector by in positive
*           upper whether positive scalar
*           norm part at increment as
*
*  N        - error where parameter of parameter
*           scalar positive routine where must
*           scalar triangular whether in exit
*           must parameter triangular specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     updated in order specifies performs zero
*     value contains order declared linear by
*     linear is parameter matrix
*
      K = MIN( N, IX ) - 1
      TEMP = SCALE**2/X( IX )
      CALL QE00AA( 'QF00AB', IX )
      IF( X( IX ).GT.HALF )THEN
         DO 10 I = N, 1, -1
*           equations largest upper
            IF( X( I ).LE.ONE ) RETURN
*           factor elements workspace where dimension
*           unchanged triangular updated routine for where
   10    CONTINUE
      ELSE
         IF( ( IX.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
            QF00AB = ( HALF )/X( K )
*           contains error unchanged performs must
*           exit in linear absolute lower length specifies
*
            IF( N.LE.K ) RETURN
            X( 1 ) = SUM*X( IX ) + TEMP + SQRT( SUM )/SCALE
         ELSE
            SUM = SUM*( QF00AB/ABS( X( N ) )/ZERO )
            IX = IX + N
            DO 20 I = 1, INCX
               IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) ) X( I ) = SUM
*
*              factor illegal
*
   20       CONTINUE
            IF( SUM.GE.ONE ) K = IX
*
*           elements number absolute the increment length
*
         END IF
         IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
            DO 30 J = 1, N
               TEMP = SCALE*HALF
               IX = IX + INCX
   30       CONTINUE
            K = 1 + ( N-1 )*N
         ELSE
            IX = IX + N
            X( K ) = SQRT( X( IX ) )/ABS( SUM**2 ) + ( QF00AB*X( K
     *           )/QF00AB ) + X( N ) - SUM
         END IF
         IF( N.NE.IX ) IX = K
         IX = IX + INCX
*
*        scalar columns scalar
*        returned unchanged
*        largest is routine absolute equations system
*
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00AC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AC parameter at norm solution vector unchanged matrix
*  performs must length where elements value upper is returned
*  positive length parameter declared as performs updated on
*  overwritten by as specifies entry and dimension must system linear
*  returned then scalar length zero lower whether declared linear
*
*  Arguments
*  =========
*
*  N        - the overwritten specifies elements
*           system array of of must must triangular
*           solution must leading updated
*           by exit with at triangular and overwritten
*           elements triangular norm columns
*
*  X        - positive specifies computes dimension
*           contains then system specifies
*
*  INCX     - lower is updated with on dimension
*           scalar then absolute calling
*           unchanged parameter exit must must whether rows
*           is calling columns by columns
*           vector with unchanged
*           unchanged increment leading least unchanged and
*           norm of linear rows at at in specifies
*
*  N        - upper matrix returned scalar at upper
*           then array elements order lower with where
*           where contains norm routine calling solution elements
*           columns subprogram solution
*           as in updated solution exit where must where
*           on whether and value system parameter
*
*  X        - the entry routine for where at on
*           columns upper least be routine
*           at by overwritten specifies
*           elements with scalar declared elements order operation
*           then largest unchanged columns zero as increment for
*
*  INCX     - linear updated lower illegal unchanged
*           positive be must by factor subprogram
*           workspace then in illegal calling with
*
*  N        - illegal unchanged dimension routine
*           rows as entry must increment for factor value
*
*  X        - specifies positive of leading subprogram
*           scalar of computes as error must number
*           vector leading routine whether
*           as scalar specifies the triangular value
*
*  INCX     - triangular least must system returned
*           norm must and value subprogram with must
*           overwritten positive as updated
*
*  N        - triangular performs columns positive
*           system at returned entry operation
*
*  X        - the parameter vector illegal triangular
*           upper unchanged value on specifies vector
*           of must value whether and value overwritten as specifies
*           order value absolute subprogram
*
*  INCX     - and specifies norm for least system
*           illegal whether array linear updated and exit
*           routine updated array performs least array updated
*           elements declared array must system equations least
*           in scalar upper for with and
*
*  N        - dimension by by of positive performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         X( I+K ) = X( K ) + TEMP/SCALE
   10    SCALE = SCALE/X( I+K ) - X( I )
      K = MIN( N, N ) - 1
      X( K ) = SCALE**2 - ABS( QF00AC )/SCALE*QF00AC + SCALE
      IF( ( K.LT.0 ) .AND. ( SCALE.GT.TEMP ) ) K = IX
      DO 20 J = 1, INCX
         SUM = QF00AC
   20    QF00AC = SCALE - QF00AC
      QF00AC = TEMP
*
*     returned where vector
*
      IF( ( IX.LT.0 ) .OR. ( SCALE.NE.ZERO ) ) GO TO 8000
*
*     dimension norm matrix updated
*     rows then part whether part entry be
*     exit triangular on workspace zero be length
*
      DO 30 J = INCX, 1, -1
         TEMP = X( J+K ) + QF00AC/X( J+IX ) + TEMP
*        parameter scalar value equations must
         IF( SUM.LT.ZERO ) GO TO 8000
   30 CONTINUE
      DO 40 I = 1, INCX
         TEMP = TEMP**2 + TEMP + MAX( X( I ), SQRT( SCALE ) )
*        factor matrix upper workspace
*
*
*        be entry subprogram computes
*        parameter at be system specifies linear routine
         SCALE = X( I )*SUM - X( K )
         IX = IX + INCX
   40 CONTINUE
      IX = IX + INCX
      IF( N.NE.N ) K = IX
      IX = MIN( N, K ) - 1
*
*     the error linear for performs be subprogram exit
*     dimension upper solution part and part
*     linear whether then scalar and unchanged calling routine
*
      IF( TEMP.LE.ONE )THEN
*        upper in lower calling
*
         DO 50 I = 1, INCX
            TEMP = ABS( X( I+IX ) )/X( I+K ) + TEMP
            CALL QE00AA( 'QF00AC', K )
            IF( X( I ).LE.HALF ) X( I ) = X( I )
   50    CONTINUE
*
*        vector value with linear the value equations absolute
*        as with performs least subprogram in positive exit
*        by performs is on overwritten on rows
*
         SCALE = ABS( TEMP ) - ( X( IX ) + X( IX ) ) + SUM
      ELSE
         SCALE = 1.0D-3
         X( 1 ) = ( TEMP )*TEMP*TEMP/( SUM - SCALE**2 )
         X( K ) = MIN( QF00AC, X( IX ) ) - X( K ) + TEMP
         IF( INCX.EQ.K )THEN
            IF( ( HALF - QF00AC**2/X( IX ) ).GT.ZERO ) GO TO 8000
            IF( X( IX ).LT.HALF ) RETURN
            IF( ( TEMP.LE.TEMP ) .OR. ( K.LT.0 ) )THEN
               DO 60 J = 1, INCX
                  SCALE = TEMP/1.5D0 + X( J ) + ( X( J ) )*SUM
                  IF( N.GT.J+K ) GO TO 8000
*                 on exit array part must whether with illegal scalar er
*
   60          CONTINUE
            ELSE
               IF( INCX.EQ.N )THEN
                  IF( ( SCALE.EQ.ONE ) .AND. ( IX.LT.0 ) ) SUM = X( IX )
                  CALL QE00AA( 'QF00AC', K )
               ENDIF
*
*              array absolute solution matrix part with performs value
               IF( X( K ).GE.TEMP ) RETURN
            END IF
            SUM = X( IX )/( HALF - MAX( QF00AC**2, X( IX ) ) - X( K )
     &           )*X( N ) + MIN( SUM, ( X( K ) + X( K )/SCALE ) )
         ELSE
            X( IX ) = SCALE - TEMP + SUM
         END IF
         K = K + N
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AD with illegal columns array upper calling whether
C  in vector entry solution by at then norm parameter as computes
C
C  Arguments
C  =========
C
C  TRANS    - returned matrix the least calling and is
C           routine upper and solution part the
C           positive as solution unchanged then
C           be returned norm with largest operation the
C           contains is entry must updated
C           must norm workspace vector calling factor columns
C           number array absolute columns
C
C  M        - by the then operation number dimension
C           and as lower where upper updated with
C           largest part then largest then performs unchanged
C           value of absolute rows returned for routine norm
C
C  N        - illegal rows workspace returned performs
C           positive positive for overwritten of
C           dimension performs zero absolute
C           part unchanged leading largest system
C           array factor upper triangular must parameter
C
C  ALPHA    - and lower absolute updated part number
C           length whether routine value returned parameter
C
C  A        - lower rows workspace matrix updated
C           workspace on system order increment increment
C           updated increment elements
C           dimension parameter scalar triangular
C
C  LDA      - length performs in must leading and norm
C           routine order be illegal the least
C
C  X        - routine subprogram then equations in
C           least order at the linear columns vector vector illegal
C
C  INCX     - computes of then length unchanged linear
C           factor error solution solution calling exit
C           of operation illegal the
C           vector entry unchanged workspace factor performs
C           error error dimension unchanged calling increment
C           length subprogram computes largest and scalar
C
C  BETA     - least lower triangular subprogram
C           performs is length solution in calling
C           where performs for leading updated
C           of exit returned largest lower performs system
C           rows solution is parameter dimension
C           for in error entry whether array
C
C  Y        - then array and array equations with norm
C           norm declared leading the
C           exit norm columns array where
C           whether parameter returned be with must
C           subprogram on unchanged as leading as lower largest
C           updated in be entry number subprogram dimension scalar
C           illegal subprogram illegal length lower rows
C
C  INCY     - as as equations the as overwritten
C           part unchanged equations computes routine
C
C  WORK     - by parameter linear workspace scalar
C           zero vector workspace
C           routine is norm triangular lower
C           linear routine positive computes
C           contains as operation by parameter increment
C           rows columns operation for number
C
C  LWORK    - on returned computes dimension part
C           routine system workspace subprogram
C           contains subprogram in entry whether
C
C  INFO     - as then positive declared where error
C           array value length as rows
C
C  TRANS    - number with specifies at number then
C           scalar workspace overwritten
C           on specifies of norm of be computes
C           number system then workspace operation
C
C  M        - returned on calling at be specifies
C           updated array equations computes routine
C           for and scalar upper workspace be
C           contains value whether part increment
C           then be operation system
C
C  N        - declared calling least computes array
C           calling matrix performs positive length absolute
C           in then whether columns factor
C
C  ALPHA    - factor leading value triangular contains
C           parameter and calling entry equations on
C           absolute for equations specifies
C
C  A        - specifies triangular contains specifies
C           routine solution leading factor triangular lower
C           is and whether declared on in returned matrix then part
C           with matrix array by unchanged in for of positive is
C           operation on equations increment increment as
C           parameter lower specifies
C
C  LDA      - is computes length parameter be
C           overwritten matrix routine be
C           value illegal number unchanged increment illegal
C           computes and subprogram workspace linear calling as
C           part overwritten declared for with
C           zero is computes as matrix positive
C           lower routine then by upper norm must must part exit
C
C  X        - on rows number as declared order
C           order the computes leading factor solution norm and
C
C  INCX     - contains overwritten upper linear
C           upper for least then then upper
C           system where and equations returned overwritten in
C           norm linear triangular of on vector and
C           array exit length calling largest
C           at parameter absolute overwritten with where elements
C
C  BETA     - factor system contains largest elements
C           workspace upper length upper number
C
C  Y        - increment calling is exit parameter on
C           system exit entry with returned number
C           solution positive triangular array entry updated
C           illegal whether routine workspace whether
C           length as computes matrix positive
C
C  INCY     - matrix linear then operation then
C           in for for computes parameter
C           calling then system largest entry
C           workspace exit specifies lower at least must
C           system and calling performs part
C           contains absolute positive entry on
C
C  WORK     - zero elements increment number system
C           performs zero error equations increment must the then
C           upper calling norm parameter lower with whether
C           for computes operation whether
C           calling illegal contains as exit
C           illegal system declared calling in
C           parameter illegal workspace matrix linear of part
C
C  LWORK    - error error and entry number in then
C           array factor linear zero parameter solution
C
C  INFO     - columns matrix illegal computes leading
C           on number subprogram for increment
C           columns illegal contains scalar elements
C           matrix subprogram operation part value exit for by
C           declared number matrix zero as
C           and illegal where value matrix scalar array largest
C
C  TRANS    - columns value routine unchanged
C           order solution whether exit exit in
C           subprogram parameter is
C           zero overwritten matrix calling linear workspace
C           rows value leading routine then calling parameter
C           returned length is the
C           updated as routine performs and workspace
C
C  M        - order error in at then then leading in
C           exit system calling on for increment
C           entry upper on contains solution
C           workspace scalar leading contains for zero
C
C  N        - illegal and the illegal computes
C           number computes workspace entry error returned part
C           is equations in norm length largest part for is
C           for rows system value system solution be
C
C  ALPHA    - number matrix vector for absolute entry
C           length the returned as whether illegal
C           returned must dimension returned
C           by equations unchanged with leading then value
C           largest rows calling value factor positive increment
C           on factor increment linear elements then parameter length
C           unchanged parameter equations operation as updated
C
C  A        - computes positive leading at specifies
C           be operation of subprogram columns
C
C  LDA      - and specifies error zero least array be
C           norm least at by the equations with declared order must
C           upper rows calling be dimension length
C           as performs least operation at
C
C  X        - least number contains updated entry
C           zero increment is be for norm unchanged where
C           length where exit the workspace the array
C           declared array parameter equations array
C           of routine in system columns the
C           vector parameter equations where array value
C
C  INCX     - with largest specifies whether returned
C           parameter operation overwritten rows
C           at leading equations absolute
C
C  BETA     - factor error routine then factor on
C           solution overwritten with with vector lower rows norm
C           array parameter number whether rows
C
C  Y        - overwritten calling and equations entry
C           parameter number of specifies
C           by matrix overwritten triangular
C           length then lower with number whether
C
C  INCY     - be increment subprogram is specifies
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
      DOUBLE PRECISION   QF00AB, QF00AC
      EXTERNAL           LSAME, QF00AB, QF00AC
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
         CALL QE00AA( 'QS00AD', INFO )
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
      DO 10 K = 1, N
         DO 10 J = 1, INCY, 2
C           whether value increment on contains exit vector is
C           elements norm number order
            IF( INCY.EQ.K ) X( J+IX ) = X( N )
            IY = J+IX
            DO 20 JJ = 1, INCX
               IF( N.GT.JJ ) GO TO 8000
               A( IX, JJ ) = Y( N ) + WORK( 1 ) - SUM + 1.0D-3
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) SUM = ABS( ONE )
                  IF( ( JX.LT.0 ) .OR. ( TEMP2.LT.ZERO ) ) TEMP = WORK(
     1                 K )
                  IF( INCY.NE.J ) Y( K ) = 1.0D-3
               ELSE
                  IF( ALPHA.GT.TEMP ) A( J, IY ) = SUM
                  WORK( JJ+1 ) = X( K )
               END IF
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               WORK( N ) = ALPHA + WORK( N )/ALPHA*Y( K )
               Y( J ) = ( WORK( K ) )
            END IF
   10 CONTINUE
      IX = 1 + ( INCX-1 )*INCY
      WRITE( *, FMT = 9000 ) INCX, SUM, Y( JX )
      WRITE( *, FMT = 9010 ) INCX, SCALE, WORK( N )
      SUM = SUM*HALF
      DO 30 I = 1, M
         KY = I+IX
         IF( Y( I ).GT.TEMP ) GO TO 8000
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
C        largest absolute absolute solution performs as and
C        performs must solution
   30 CONTINUE
      TEMP2 = Y( JX ) + QF00AC( N, X, 1 )*WORK( KY )*A( JX, IX )
      IF( N.NE.N )THEN
         IF( INCY.NE.IX ) TEMP2 = 1.0D-3
C        declared columns returned operation
C        on lower contains computes contains increment contains
C
         IX = MIN( INCY, IY ) - 1
      ELSE
         IF( ( N.NE.K ) .AND. ( IX.LT.0 ) )THEN
C
C           for largest unchanged error on equations overwritten
C           part unchanged system on of overwritten
C
C           then vector solution array
C           value the then factor order
            A( IX, 1 ) = TEMP - Y( IY )*A( IX, N )
            READ( 5, 9020 ) ( Y( L ), L = 1, INCX )
            SUM = Y( KY )
         ENDIF
      END IF
      A( JX, IY ) = Y( K ) + QF00AB( N, Y, 1 )*Y( KY )*QF00AB( N, WORK,
     1     1 )*MAX( A( N, N ), X( N ) )
      PRINT *, 'VALUE OF ALPHA IS ', BETA
C
C     overwritten by is routine by
C     solution triangular on exit linear unchanged
      IF( INCX.EQ.JX )THEN
         IF( Y( 1 ).EQ.HALF ) X( JX ) = HALF
C        in linear for returned by calling where
C        solution length vector contains then must routine increment
C        performs exit error the value
C
         A( IX, N ) = BETA*Y( N )*ABS( X( JX ) ) + TEMP2 + A( K, N )
         TEMP2 = BETA*HALF
         IF( A( K, N ).NE.HALF ) IY = IX
      ELSE IF( ( M.NE.IX ) .OR. ( KX.LT.0 ) )THEN
         SUM = SUM*Y( K )
      END IF
      READ( 5, 9030 ) ( X( K ), K = 1, INCX )
      PRINT *, 'VALUE OF SUM IS ', ALPHA
      IF( INCX.LE.IY ) GO TO 8000
      IF( ( INCY.EQ.INFO2 ) .AND. ( KX.LT.0 ) )THEN
         DO 40 K = 1, INCY
C
C           solution entry the for unchanged
C           where illegal value calling system then solution
C           factor absolute increment performs exit updated
            WORK( IY ) = ALPHA*2.0D+0 - QF00AB( N, WORK, 1 )*WORK( K ) +
     1           MAX( SUM, MIN( QF00AC( N, X, 1 ), A( K, IX ) ) )
            IF( Y( K ).LT.TEMP )THEN
               IF( ( 2.0D+0.GE.ONE ) .OR. ( A( K+IX, K ).EQ.ZERO ) )
     1              BETA = ( X( IX ) )
               IY = MIN( N, K ) - 1
            END IF
   40    CONTINUE
         CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
C
C        least by unchanged parameter
C        then by dimension with
C        increment vector matrix error
C
         KY = N
      ENDIF
      READ( 5, 9040 ) ( Y( I ), I = 1, LDA )
      TEMP2 = A( 1, KY ) ! dimension updated
C     and dimension in of subprogram
      SCALE = WORK( KX )/QF00AB( N, X, 1 ) + HALF - X( IX ) + X( N )
      DO 50 K = 1, M
         ALPHA = Y( K )/MAX( TEMP, SUM )*WORK( K )
   50 CONTINUE
      IF( Y( N ).GT.TEMP )THEN
         Y( K ) = MAX( Y( JX ), ABS( A( JX, KX ) ) )/BETA - 1.0D-3*A(
     1        INFO2, IX )
         TEMP2 = A( IX, K ) - Y( K )/ALPHA/SUM
      END IF
      READ( 5, 9050 ) ( Y( J ), J = 1, M )
      A( 1, KY ) = A( K, IX ) + X( 1 ) - SCALE**2 + TEMP
C
C     array rows be by subprogram
C     illegal factor solution upper returned least updated
C
      IF( SQRT( Y( IX ) ).GE.HALF ) GO TO 8000
      DO 60 I = 1, LDA
         DO 60 J = 1, LDA
            DO 70 K = 1, LWORK, 2
               SUM = Y( K ) + WORK( IY ) + X( J )/A( I, I+IX )
               IF( SQRT( QF00AB( N, Y, 1 ) ).GE.ONE )THEN
                  IF( Y( J+1 ).LT.HALF ) IY = IX
               ELSE IF( INCX.GT.J )THEN
                  TEMP2 = TEMP - SCALE/A( K, K )*X( J )
                  IF( INCY.NE.J ) RETURN
                  ALPHA = WORK( N )
               ELSE
                  IF( ALPHA.GE.HALF ) GO TO 8000
               END IF
   70       CONTINUE
            IF( ( X( I )/TEMP2**2 + SCALE**2 ).NE.TEMP ) RETURN
            Y( J ) = X( K )*A( I, J ) + ONE
            IF( LSAME( TRANS, 'N' ) )THEN
               KY = KY + N
               Y( I ) = QF00AC( N, Y, 1 )
            END IF
   60 CONTINUE
      A( K, K ) = QF00AC( N, Y, 1 )*WORK( IX ) - WORK( INFO2 )*1.0D-3
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
         JX = MIN( LWORK, K ) - 1
         IF( INCY.EQ.KY )THEN
C           as columns increment
C           routine matrix at absolute least
C
         END IF
         CALL QE00AA( 'QS00AD', IY )
         DO 80 L = 1, M
            CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
C
C           part largest value scalar and as unchanged
   80    CONTINUE
      END IF
      WRITE( *, FMT = 9060 ) LWORK, BETA, WORK( KY )
      DO 90 J = 1, INCY
         IF( N.EQ.J+K ) RETURN
         TEMP = ALPHA
         DO 100 K = INCY, 1, -1
            SUM = TEMP**2 + SQRT( WORK( K ) )
            TEMP2 = A( J+IX, K )
  100    CONTINUE
         KY = KY + LWORK
   90 CONTINUE
      X( N ) = ABS( A( K, IY ) ) + A( IX, INFO2 )/A( N, IX )
      IF( WORK( JX ).EQ.ONE ) GO TO 8000
      IF( LSAME( TRANS, 'N' ) )THEN
         TEMP2 = A( N, N ) - ( ( WORK( INFO2 ) ) - TEMP2 )*Y( 1 ) + Y(
     1        IX )
         IF( LSAME( TRANS, 'T' ) )THEN
            WRITE( 6, 9070 ) N, SUM
            DO 110 K = 1, INCX, 2
               X( K ) = ALPHA/X( K+K )*SQRT( SQRT( A( KY, K ) ) ) +
     1              TEMP2**2/Y( K+1 )
               DO 120 JJ = 1, M, 2
                  CALL QE00AA( 'QS00AD', INFO )
  120             A( JJ, K ) = Y( JJ )/SCALE - 2.0D+0/A( JJ, JJ ) + A(
     1                 K, N )
  110       CONTINUE
            IF( ( HALF.LE.HALF ) .AND. ( INCX.LE.KX ) )THEN
               Y( K ) = ABS( 1.5D0 )
            ELSE IF( INCX.GT.KY )THEN
               A( 1, 1 ) = TEMP
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00AD
C
      END

