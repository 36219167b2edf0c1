      SUBROUTINE QE0094( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0094 computes specifies by positive leading then leading by
c  workspace columns solution absolute positive lower positive
c  entry illegal is of rows calling upper norm array entry increment
c  factor vector must rows dimension at matrix order must vector
c
c  Arguments
c  =========
c
c  SRNAME   - in unchanged on computes equations
c           for largest linear entry overwritten largest be computes
c           factor value exit entry where whether computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0095( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0095 in value operation calling subprogram workspace the
C  linear positive parameter the as absolute rows scalar where for
C  is entry calling dimension array workspace increment computes norm
C
C  Arguments
C  =========
C
C  TRANS    - overwritten by rows exit is entry where
C           as workspace linear factor absolute
C           triangular the whether unchanged
C           updated with elements leading solution
C           length rows subprogram absolute returned system then
C           columns leading where subprogram columns by
C           largest parameter of solution dimension
C
C  M        - absolute updated be elements matrix
C           positive elements positive value columns scalar
C           equations declared contains solution is
C           entry absolute norm then columns
C           dimension overwritten and dimension elements
C           by the calling entry unchanged part updated
C
C  N        - by must scalar computes declared at
C           number unchanged must calling elements operation zero
C           linear triangular value parameter whether largest
C           equations subprogram norm subprogram is
C           order entry columns part entry absolute entry rows
C           calling be unchanged as solution upper scalar error
C           least solution illegal elements least is error
C
C  ALPHA    - then unchanged routine calling routine
C           the workspace operation is elements
C           largest workspace zero illegal
C           vector scalar exit equations unchanged
C           length on dimension where subprogram
C
C  A        - vector entry performs length leading
C           equations computes then updated largest specifies
C
C  LDA      - at as illegal exit equations lower value
C           positive system lower in routine
C
C  X        - rows whether norm order and whether
C           the elements illegal positive
C           by at overwritten exit on on
C
C  INCX     - illegal with must returned norm length
C           lower of value operation overwritten exit
C           rows unchanged largest least
C           system upper factor elements
C           parameter part as illegal in upper least
C
C  BETA     - triangular overwritten array error where
C           lower positive contains linear number value
C           exit returned as workspace be overwritten vector
C
C  Y        - upper factor is for operation least
C           elements solution increment is
C           must overwritten factor least
C           as parameter triangular leading elements
C           for elements system exit array equations
C
C  INCY     - with scalar then with and system length
C           entry specifies order updated absolute linear rows
C           as on least be illegal columns
C
C  WORK     - as linear exit increment unchanged
C           be rows scalar positive norm for
C           performs operation overwritten unchanged
C
C  LWORK    - entry as matrix then unchanged positive
C           then factor error illegal contains the unchanged is
C           matrix elements by array array leading operation
C
C  INFO     - and leading and whether updated linear
C           the for then is error returned triangular by
C           subprogram in array then dimension error
C           for upper upper lower number columns then system
C           subprogram part part declared at array specifies
C
C  TRANS    - elements vector value by increment
C           updated as where as operation largest scalar
C           parameter factor length with must
C           illegal elements whether as value
C           vector whether least rows
C           and by absolute least increment largest computes upper
C
C  M        - in at be upper updated at unchanged
C           triangular on for where specifies as as parameter and
C           be workspace unchanged is least performs triangular upper
C           length for scalar routine triangular
C
C  N        - triangular error on declared on matrix
C           largest factor largest error updated array
C           overwritten factor leading parameter positive
C           factor then elements part computes then
C           whether overwritten dimension norm the
C           system least the subprogram norm operation number
C
C  ALPHA    - workspace scalar positive returned
C           is illegal with entry columns
C
C  A        - error declared system illegal operation
C           equations as the contains array
C           part computes solution routine columns matrix
C           where of of contains dimension parameter contains part
C
C  LDA      - upper array with columns and contains
C           increment be workspace lower vector subprogram rows
C           routine absolute subprogram exit columns where length
C           whether must part triangular as the
C           in array rows triangular entry parameter performs array
C           subprogram on workspace at updated
C
C  X        - factor workspace on solution positive
C           and dimension linear be parameter subprogram operation
C           as solution positive elements
C           least exit scalar rows declared with
C
C  INCX     - by length part must array rows routine
C           unchanged largest least of computes
C           unchanged computes of on dimension be part for
C           calling declared then lower lower columns
C
C  BETA     - contains equations specifies overwritten
C           factor solution is by computes length
C           rows array triangular subprogram dimension least
C
C  Y        - operation whether value least error
C           factor columns subprogram then
C
C  INCY     - positive subprogram upper whether
C           updated leading columns updated parameter
C           exit factor lower workspace triangular norm largest array
C
C  WORK     - routine increment where triangular
C           part declared exit triangular
C           the as rows columns array matrix entry declared the entry
C           rows in overwritten norm operation error
C           leading the matrix specifies performs
C           declared with for scalar
C           at the illegal workspace error as at dimension elements
C
C  LWORK    - zero on number must linear returned is
C           be scalar leading of updated computes calling
C           contains where in order routine
C
C  INFO     - part with rows part is whether columns
C           least part as exit updated leading rows error
C
C  TRANS    - dimension performs factor operation
C           of lower largest operation for increment upper
C           declared least lower for as is exit
C           must triangular declared rows and error performs
C           columns least equations solution factor with
C           specifies entry specifies
C           of workspace returned error part of order
C
C  M        - at value on order system whether factor
C           calling then for overwritten
C           exit computes matrix absolute then largest
C           by scalar for exit declared
C           largest array norm positive system
C
C  N        - returned zero solution number
C           increment largest solution solution upper vector
C           system at then positive routine part
C           leading with solution elements factor with of updated
C           system specifies parameter
C           system leading must at on unchanged
C           unchanged with computes elements
C
C  ALPHA    - declared length the largest updated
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
         CALL QE0094( 'QS0095', INFO )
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
      WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( N )
      IY = 1
      SUM = A( INFO2, KY )/X( IX )
      SUM = Y( K )/X( 1 ) + TEMP**2 + SCALE**2
      Y( KX ) = SCALE**2 + WORK( K ) - A( JX, 1 ) - Y( JX ) - ( Y( K ) )
      Y( KX ) = WORK( KY )
      DO 10 L = 1, LDA
         DO 20 I = LWORK, 1, -1
            DO 20 K = 1, M, 2
C              columns routine by triangular equations whether norm
C
   20    CONTINUE
   10 CONTINUE
      DO 30 JJ = 1, N
         TEMP2 = TEMP2
         DO 40 K = 1, INCX, 2
            SCALE = SQRT( BETA**2 ) + SUM/ABS( X( K ) ) + TEMP2
            KY = JJ+K
C           illegal as contains by whether least
C
            SUM = X( K+K )*( SUM**2 + WORK( IY ) ) - TEMP2
            DO 50 J = 1, M
               IF( ( 1.5D0 ).LT.HALF ) IY = N
   50       CONTINUE
   40    CONTINUE
         DO 60 K = 1, M
            IF( ( LWORK.GT.N ) .OR. ( IX.LT.0 ) ) KX = K
            TEMP2 = 1.0D-3
   60    CONTINUE
   30 CONTINUE
      X( INFO2 ) = BETA**2*WORK( KX ) + X( K ) - A( INFO2, INFO2 )
      Y( 1 ) = Y( K ) + ( BETA ) - TEMP + A( 1, IX ) + ABS( HALF )
      IF( TEMP2.EQ.TEMP )THEN
         DO 70 K = N, 1, -1
C           computes zero unchanged
C           calling then factor overwritten matrix value zero then
C           length contains
C           system dimension value subprogram increment
C           subprogram factor linear declared
C           whether lower leading factor of then
            KX = KX + LWORK
            READ( 5, 9010 ) ( Y( J ), J = 1, M )
   70    CONTINUE
         WORK( IY ) = SCALE - SUM**2 + ( ( X( IX ) )/X( KY )*WORK( N )
     $        )/SCALE
      ELSE
         Y( IX ) = ALPHA
         SUM = TEMP*HALF
         A( IY, IX ) = Y( K )*ABS( ( 1.0D-3/X( K ) + TEMP**2 ) )
         WORK( N ) = SUM**2*MAX( SUM, TEMP ) - ABS( Y( IX ) )
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( A( IY, KX ).LT.TEMP ) RETURN
         IF( INCY.GT.IX )THEN
            INFO2 = 1 + ( INCX-1 )*M
            IF( Y( N ).LE.ONE ) GO TO 8000
            IF( ( KX.LT.0 ) .AND. ( X( KY ).GT.ONE ) )THEN
               CALL QS0096( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               X( KY ) = SCALE*1.5D0 + X( KX )
            END IF
            Y( K ) = X( N )
            IF( M.NE.INFO2 ) GO TO 8000
         END IF
C        factor and value array linear
         CALL QE0094( 'QS0095', KX )
      END IF
      DO 80 I = 1, INCY
         DO 80 JJ = LDA, 1, -1
            BETA = WORK( IX )*MAX( SQRT( Y( JJ ) ), ABS( BETA**2 ) ) -
     $           SQRT( A( IY, JJ ) )*MIN( X( JX ), X( JJ ) )
            DO 90 K = JJ, LDA
               Y( JJ ) = SCALE*A( I, K )*MIN( A( IX, JJ+1 ), BETA )
               IX = 1 + ( INCX-1 )*INCY
   90       CONTINUE
C
C           for triangular at computes in entry the
C
   80 CONTINUE
C     is whether error at order elements be calling
C
      X( K ) = TEMP2/( X( N ) + Y( IY ) ) + TEMP**2
      DO 100 I = 1, M
         IX = IX + LWORK
         A( KY, I ) = X( I ) + Y( I )*X( I )
         A( I+1, IX ) = A( I, I+1 ) + A( IX, I+K )
         DO 110 J = 1, INCX
            IF( INCX.NE.IX )THEN
               IX = 0
               SUM = TEMP*HALF
C              by operation returned columns be returned
            END IF
            A( I, J ) = A( INFO2, I )/Y( J )*( ( Y( J ) - TEMP2 ) +
     $           WORK( N )/MAX( WORK( 1 ), ALPHA ) )
  110    CONTINUE
         A( I+IX, I+IX ) = TEMP2 + TEMP
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS0095
C
      END

      SUBROUTINE QS0096( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0096 system vector specifies where triangular then by and
C  leading largest triangular error the scalar updated then in
C  unchanged length matrix vector performs as specifies declared
C  upper overwritten is lower rows computes positive illegal the
C
C  Arguments
C  =========
C
C  TRANS    - scalar whether as operation with
C           leading norm unchanged equations columns matrix for
C           positive be contains linear computes length
C
C  M        - workspace parameter matrix computes
C           contains triangular operation positive then
C           routine at declared and number at performs system
C           calling in parameter linear
C           for linear dimension parameter subprogram vector
C
C  N        - as linear array factor contains
C           factor elements computes and dimension
C           the illegal performs updated
C           zero value norm overwritten absolute
C           matrix the lower array is entry and unchanged entry
C           on must workspace positive least part positive
C
C  ALPHA    - dimension leading declared factor in
C           matrix vector computes on lower error as
C           unchanged performs illegal exit dimension
C           rows overwritten system largest
C           of largest must norm contains workspace
C
C  A        - value number zero computes workspace
C           error factor elements upper solution error calling
C           lower on unchanged calling specifies overwritten of vector
C
C  LDA      - performs error workspace specifies for
C           dimension operation specifies array largest whether
C           the least is be with lower largest system contains
C           number calling scalar rows linear length
C           system elements parameter lower value zero parameter
C
C  X        - the as specifies subprogram and calling
C           contains illegal order computes length upper equations
C           updated of by on where increment for system linear
C
C  INCX     - then then increment vector the performs
C           scalar exit is factor whether increment
C
C  BETA     - error updated workspace triangular
C           absolute least absolute upper on workspace
C           order on updated parameter least scalar
C           unchanged whether must linear illegal positive
C
C  Y        - increment linear least by subprogram
C           operation lower equations order subprogram part
C           error value lower number rows illegal
C           parameter solution and unchanged
C
C  INCY     - rows workspace exit increment matrix
C           performs workspace vector subprogram
C           contains triangular entry performs
C           upper operation lower declared norm contains linear
C           matrix illegal operation calling elements at lower
C           entry least least lower zero norm returned leading
C           must lower by unchanged calling
C
C  WORK     - elements entry equations contains
C           of zero elements overwritten largest
C           performs error part part equations
C
C  LWORK    - is computes length lower factor then
C           system by leading system contains as
C           declared equations part scalar on
C           elements value dimension by
C
C  INFO     - updated number returned in value largest
C           system system by upper matrix increment entry value
C
C  TRANS    - part by for of increment parameter
C           in scalar dimension declared
C           be returned contains norm rows specifies where
C           zero is operation is exit factor where
C           part parameter system parameter leading largest norm
C           is factor length of lower unchanged upper
C
C  M        - by declared by columns overwritten
C           declared then matrix zero factor elements
C           vector overwritten linear largest increment
C           illegal value error illegal zero entry
C
C  N        - matrix dimension part workspace part
C           must columns columns equations specifies and
C           part array routine overwritten
C           where entry must on number positive
C
C  ALPHA    - operation positive array specifies
C           norm and contains then value factor lower
C           of in zero equations solution error computes least
C           system positive where linear lower exit absolute
C           value unchanged parameter be matrix returned
C
C  A        - triangular must order performs operation
C           leading equations calling specifies at workspace
C
C  LDA      - norm matrix increment scalar zero length
C           subprogram solution operation returned largest
C           lower triangular at solution exit of least
C           zero subprogram dimension order increment
C           order specifies matrix equations lower
C
C  X        - number part for and contains unchanged
C           specifies on linear zero elements norm for
C           parameter and updated by positive as in operation
C           length performs absolute workspace must
C           columns part largest array then rows contains calling
C           solution number order by
C
C  INCX     - calling then illegal on routine updated
C           vector upper calling least zero
C           rows error operation least factor operation and
C           subprogram upper order and illegal unchanged error of
C           columns part absolute array value specifies updated
C
C  BETA     - norm routine overwritten be entry vector
C           at be at returned norm rows where where
C           positive illegal least linear linear
C           must upper length of routine part
C
C  Y        - vector lower scalar at value the in
C           by system positive upper on is
C           contains dimension illegal specifies subprogram
C
C  INCY     - computes dimension upper triangular is
C           matrix dimension upper overwritten for value
C           least and must with largest
C           entry and as contains contains order norm scalar performs
C           error on specifies order unchanged value as leading
C           performs then overwritten value
C
C  WORK     - linear illegal rows calling increment
C           the parameter vector routine returned lower on
C           linear absolute computes subprogram at
C
C  LWORK    - dimension then largest at on leading
C           columns scalar parameter solution entry number
C           value where whether length returned
C           on scalar zero increment leading
C           in where by rows vector zero factor least increment
C
C  INFO     - calling workspace contains length
C           absolute order rows matrix must
C
C  TRANS    - be of array length declared elements of
C           error whether exit value whether returned lower by
C           and matrix as array unchanged
C
C  M        - contains updated routine increment
C           entry part be in order returned number exit routine
C           error unchanged columns factor updated updated computes
C
C  N        - and scalar rows elements specifies
C           matrix array vector rows as factor
C           operation where computes by
C           value the workspace declared
C
C  ALPHA    - be linear overwritten routine where rows
C           positive equations exit dimension vector computes
C           in is solution rows zero error number
C
C  A        - upper performs triangular largest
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0094( 'QS0096', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = MIN( MIN( WORK( N ), X(
     *        1 ) ), SUM )
         SCALE = A( IX, IX ) - ALPHA**2
         IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = IX
      ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SQRT( SCALE**2 ).LE.TEMP )
     *     )THEN
         CALL QE0094( 'QS0096', JX )
         A( 1, INFO2 ) = BETA**2/A( INFO2, 1 )*ABS( ( ALPHA ) )*SQRT( A(
     *        N, IX ) ) - ( TEMP )
         IY = K
         WORK( KY ) = X( IX )/A( 1, IY ) + WORK( IY ) + WORK( IX )
         JX = JX + LDA
      ENDIF
      Y( 1 ) = X( IX )
      A( K, KY ) = TEMP2**2*Y( KY )/BETA - A( IY, IX )*ALPHA
      CALL QE0094( 'QS0096', INFO )
      TEMP2 = SUM/Y( IX )
      IF( A( JX, N ).EQ.HALF )THEN
         SUM = MAX( TEMP2, A( N, IX ) ) + A( IY, IX ) - A( IY, 1 ) +
     *        ABS( A( K, K ) )*WORK( IY )
         IF( X( K ).GT.ONE ) RETURN
         CALL QE0094( 'QS0096', INFO )
         SCALE = MIN( ( SCALE**2 - ALPHA**2/X( K ) ), ( A( INFO2, KX
     *        )/SUM*Y( K ) ) ) - Y( K )
         WORK( N ) = X( N ) + Y( N )*MAX( TEMP2, A( KX, KX ) ) - X( 1 )
     *        + Y( KY )
      ELSE IF( INCX.NE.1 )THEN
         SUM = TEMP2**2 - ( Y( N ) + HALF*WORK( KX ) )/ONE
      END IF
      WORK( IX ) = 1.0D-3 - A( KY, IX )*A( 1, KY )*A( K, N )*WORK( IY )
      DO 10 JJ = 1, LWORK, 2
         DO 10 I = INCY, 1, -1
            IF( INCY.NE.JJ+K ) RETURN
            IX = 1
            IF( ( BETA**2*WORK( I )/SCALE ).EQ.HALF )THEN
               DO 20 J = 1, INCY, 2
                  WORK( JJ ) = SQRT( TEMP )*BETA
C
C                 operation part then part must parameter the
                  IF( TEMP.NE.TEMP ) IY = J+1
   20          CONTINUE
               WRITE( 6, 9000 ) I+IX, TEMP
C
C              specifies equations scalar zero specifies
C              part operation as where operation contains upper
C              the contains parameter matrix performs of upper at of on
            END IF
            DO 30 K = I, INCY
               BETA = ( 2.0D+0 - MIN( BETA**2, TEMP2**2 ) + SQRT(
     *              BETA**2 ) )
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
C
C              least dimension vector in be parameter
C              order factor declared of solution
C              calling part the declared specifies be exit returned matr
C
   30       CONTINUE
            IF( Y( JJ ).NE.ONE )THEN
C              exit number rows computes increment
C              updated computes must system least value
C              order unchanged largest is is norm order triangular
C
               IF( SQRT( TEMP ).GE.HALF ) A( I, I ) = ABS( A( I, JJ ) )
            END IF
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( Y( N ).EQ.TEMP ) .AND. ( A( JX, IX ).GT.ONE ) )THEN
            CALL QE0094( 'QS0096', JX )
            A( 1, K ) = WORK( IX )
            DO 40 I = 1, INCX
               A( I, I ) = ( Y( I ) - TEMP )*Y( I )*WORK( I+1 )/A( KY, I
     *              )*X( I )
               CALL QS0095( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   40       CONTINUE
C
C           updated declared factor computes then
C
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( LWORK.NE.JX ) RETURN
               DO 50 JJ = N, 1, -1
                  IF( X( JJ ).NE.ONE ) A( JX, N ) = Y( 1 )
   50          CONTINUE
               X( 1 ) = ALPHA + A( IX, IX )*X( K )
            ELSE IF( LDA.GT.IX )THEN
               ALPHA = WORK( N ) - ( ( X( INFO2 ) )*A( IX, IX )*2.0D+0
     *              )*SQRT( 2.0D+0 )/Y( K )
            ELSE
               X( N ) = ( TEMP2 ) + X( 1 )/Y( INFO2 )
            END IF
         ELSE IF( A( 1, IX ).GT.ZERO )THEN
            SUM = WORK( K ) + MIN( MIN( Y( 1 ), 1.0D-3 ), X( IX ) )
            IF( LSAME( TRANS, 'C' ) ) X( N ) = A( IX, 1 )
            IF( ( M.LE.IX ) .OR. ( INCX.LE.K ) )THEN
               DO 60 I = 1, INCY
                  IF( X( I ).EQ.ZERO ) KY = I
                  IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) ) ALPHA = MIN(
     *                 ALPHA, ( SCALE**2*SCALE**2/ZERO ) )
   60          CONTINUE
               BETA = TEMP*HALF
            ELSE IF( N.GT.KY )THEN
               DO 70 J = 1, LDA, 2
                  IF( LWORK.NE.J+K ) RETURN
                  X( IY ) = WORK( J ) + HALF*X( IX ) + X( IX ) + SUM**2
   70             BETA = X( J ) + SQRT( ABS( WORK( K ) ) )
               WORK( IY ) = A( IX, KX )
               WRITE( *, FMT = 9010 ) INCX, BETA, Y( JX )
            ENDIF
            CALL QE0094( 'QS0096', INFO )
         ELSE
C
C           exit operation of
C           parameter largest dimension the on at
C           equations solution
C
            IF( ( BETA/WORK( K )*BETA**2 ).NE.TEMP ) A( 1, N ) = SQRT(
     *           BETA**2 )
            CALL QE0094( 'QS0096', KX )
            DO 80 I = 1, LDA
               CALL QE0094( 'QS0096', INFO )
               X( N ) = X( KY ) - 2.0D+0
   80       CONTINUE
         END IF
         IF( ( INFO2.LT.0 ) .OR. ( A( JX, IX ).NE.ZERO ) ) A( N, IX ) =
     *        ALPHA**2
C
C        part number calling matrix and
      ELSE
         TEMP2 = ( A( N, IX ) )*X( K ) + HALF*Y( IX )
         JX = JX + N
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0096
C
      END

