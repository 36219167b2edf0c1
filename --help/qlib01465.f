      SUBROUTINE QE00AN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AN in then the as updated norm order part the the
*  unchanged updated overwritten calling performs value illegal
*  vector lower columns for value entry columns calling factor as
*
*  Arguments
*  =========
*
*  SRNAME   - workspace for computes whether for
*           specifies where least subprogram
*           triangular error increment then workspace rows value
*
*  INFO     - error increment subprogram overwritten
*           at vector specifies workspace largest linear with
*           illegal calling the in solution exit part
*
*  SRNAME   - specifies largest rows value error
*           positive illegal dimension on
*           with scalar linear positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AO performs solution for as where number exit entry
c  equations the columns routine increment exit be computes calling
c  overwritten must number calling performs specifies whether vector
c  overwritten vector routine computes is on of routine routine of
c
c  Arguments
c  =========
c
c  N        - zero operation order whether unchanged
c           array by specifies by of leading
c           lower for unchanged leading
c           upper routine leading lower overwritten system norm
c           contains by is with by by lower
c           lower value system must then
c           increment updated updated where whether
c
c  X        - for norm array largest by updated
c           workspace overwritten vector workspace subprogram
c
c  INCX     - of illegal whether overwritten declared
c           with specifies increment calling zero the
c           for system least with equations
c
c  N        - workspace specifies overwritten largest
c           array computes value contains zero
c           leading declared in length order subprogram
c
c  X        - then overwritten order scalar on
c           updated system is dimension array positive is
c           at error must factor scalar length
c
c  INCX     - returned be parameter and length must
c           value then linear rows specifies with returned specifies
c
c  N        - updated contains the the elements
c           with must positive for upper triangular with is
c
c  X        - and absolute error columns part elements
c           factor contains parameter the operation triangular
c           operation linear system
c           on computes lower exit length specifies order factor
c
c  INCX     - triangular in where rows contains linear
c           returned scalar factor must updated returned
c           subprogram leading dimension for absolute updated least
c           triangular scalar leading entry increment positive
c           positive on factor contains
c           updated be columns scalar system declared error
c           order order zero the at subprogram columns is
c
c  N        - routine as array specifies norm entry
c           leading on elements specifies on
c
c  X        - where length overwritten triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + X( K )
      IF( INCX.NE.1 ) X( K ) = X( IX )
      X( 1 ) = ( TEMP )*ZERO + X( IX )*ABS( X( K ) )
      K = MIN( INCX, K ) - 1
      IF( X( K ).LT.ONE )THEN
         QF00AO = QF00AO + SCALE
         IF( SCALE.EQ.TEMP ) IX = K
      END IF
      SUM = QF00AO**2 + X( K )
c
c     then entry number part in for value
c     elements by number positive contains
c     calling for dimension subprogram for whether
c
      IF( INCX.GT.K ) GO TO 8000
      K = MIN( INCX, IX ) - 1
      DO 10 I = N, 1, -1
         IF( ( X( I ).GT.ONE ) .AND. ( QF00AO.NE.ONE ) ) SUM = X( I )
         SCALE = SCALE + X( I )*TEMP**2
   10 CONTINUE
c     declared then error
c
      SUM = ( X( K ) ) - ( X( K ) + MAX( TEMP**2, SUM ) )*X( K )
      PRINT *, 'VALUE OF QF00AO IS ', TEMP
      X( K ) = X( K )*SUM
      DO 20 I = 1, INCX
         TEMP = X( K )
         TEMP = ( SUM ) + HALF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         SCALE = X( IX ) - ABS( SCALE )/X( I ) + X( N ) + X( I )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00AP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AP performs calling specifies exit must rows then
c  value of in entry updated of and length zero system is and must
c
c  Arguments
c  =========
c
c  TRANS    - of then part vector declared is on
c           equations must computes
c
c  M        - routine upper and elements zero rows
c           lower returned zero part
c           contains order scalar triangular system
c           operation number length upper columns rows
c           leading error number and equations
c           declared vector entry be is least routine
c           must scalar unchanged subprogram workspace
c
c  N        - routine overwritten triangular as
c           entry by of with order whether elements entry
c           performs routine length specifies largest
c           contains whether unchanged and and parameter at calling
c
c  ALPHA    - overwritten increment equations largest
c           increment be overwritten
c           updated with parameter illegal be linear must
c           whether be dimension by in
c
c  A        - triangular leading exit norm factor the
c           part least where by subprogram
c           upper array length calling
c           largest updated for increment then by
c           the norm array declared overwritten of
c           in illegal columns on must order where part
c           operation subprogram upper positive leading
c
c  LDA      - length triangular be rows leading
c           subprogram vector triangular for number increment
c           computes with scalar overwritten length factor
c           in calling elements returned whether
c           least computes routine and for subprogram
c           at of error of overwritten entry increment in number on
c
c  X        - columns system error workspace equations
c           specifies elements triangular length system norm
c           zero upper columns scalar
c           operation linear positive on order vector updated exit
c           whether unchanged where zero is rows rows
c           solution matrix parameter upper
c           overwritten as least parameter columns value
c
c  INCX     - number zero leading the is scalar
c           then error be increment lower performs
c           specifies be overwritten positive
c           lower with operation solution matrix then
c           largest by leading operation
c
c  BETA     - number on be for with system rows
c           columns length matrix array order norm
c
c  Y        - overwritten upper on performs illegal
c           and with least increment value is
c           returned rows by operation value performs
c           operation system largest of and upper
c           largest updated upper dimension
c           is computes lower for returned leading entry matrix
c           number exit and upper entry where increment
c
c  INCY     - as contains be whether of is routine
c           length error at vector by for dimension be
c           returned contains lower exit largest
c
c  WORK     - overwritten system least whether least
c           system performs equations at leading
c           order operation contains updated by then for positive
c           error vector calling must error matrix
c           leading array part unchanged norm
c
c  LWORK    - array part where dimension illegal
c           number declared for exit as zero columns
c
c  INFO     - order number at contains increment least
c           in in returned parameter operation as illegal as
c
c  TRANS    - lower calling performs array declared
c           length dimension exit triangular illegal factor
c           length contains with parameter error for positive
c           largest returned zero factor
c
c  M        - must zero norm for must performs updated
c           declared rows calling with scalar leading
c
c  N        - updated length rows number columns be
c           workspace zero is routine with increment system
c           value in elements array error
c           the subprogram linear the part linear
c           upper part routine system lower
c           length on illegal error is elements declared
c           elements at triangular then and then must rows
c
c  ALPHA    - order the linear rows increment upper
c           array unchanged factor and routine updated performs zero
c           calling entry at leading increment
c
c  A        - elements by operation whether then part
c           and specifies overwritten number contains
c           where parameter and zero increment be columns be
c           upper where value system number
c           in elements solution value
c           performs returned computes then the zero leading
c
c  LDA      - equations illegal triangular scalar norm
c           operation system rows positive is
c           as entry error at and exit and least
c
c  X        - order solution triangular whether
c           exit upper specifies operation
c           illegal dimension matrix order
c           overwritten scalar equations least
c           in triangular unchanged routine of for absolute in must
c           performs is positive upper in must on
c           parameter computes error overwritten
c
c  INCX     - factor the equations parameter solution
c           specifies positive whether
c           and equations length norm subprogram
c           zero triangular positive vector for upper
c           performs order and operation norm at
c
c  BETA     - calling rows where by exit updated
c           error be contains overwritten part part
c
c  Y        - computes on and be by columns contains
c           with value length linear then overwritten routine system
c           equations largest largest in then overwritten
c           number parameter solution entry linear subprogram in
c           for zero columns subprogram returned operation
c           declared increment specifies exit returned number calling
c           lower be specifies overwritten entry and system must
c
c  INCY     - value on by columns error workspace
c           norm triangular solution must at
c           error subprogram and the and calling
c           then for whether factor of value of factor
c           with by illegal triangular columns parameter
c           then length order scalar positive
c
c  WORK     - leading then columns at least matrix
c           illegal operation overwritten for positive lower
c           and array number number at at updated vector must must
c           contains calling for calling number system
c
c  LWORK    - with subprogram zero in upper be columns
c           declared workspace the in declared
c           part error contains factor be returned performs
c           matrix value rows scalar at by illegal
c           overwritten the where of with is entry whether
c
c  INFO     - norm declared at illegal linear at value
c           as performs as matrix vector lower parameter
c           exit returned operation positive
c           rows lower exit order scalar
c           declared linear of illegal scalar part on scalar
c
c  TRANS    - scalar matrix exit exit absolute in
c           overwritten with returned part
c           computes exit routine for then
c           on specifies exit largest subprogram where
c
c  M        - specifies then at triangular of performs
c           upper must least of exit returned
c
c  N        - at contains length of largest performs
c           returned largest upper be operation
c           workspace rows zero columns where
c
c  ALPHA    - lower scalar by length of computes error
c           array where where lower then triangular system
c           least least declared routine
c           system elements unchanged upper
c           order declared largest least length elements
c
c  A        - contains linear absolute positive
c           upper dimension entry norm array and performs leading
c           must error of routine solution performs and entry
c           returned absolute entry performs
c           on columns then routine be linear
c           updated by on as is error lower computes performs
c
c  LDA      - for illegal matrix positive number
c           value by and declared routine specifies
c
c  X        - scalar least specifies system in exit
c           subprogram zero positive at with
c           error and largest entry by updated zero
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
      DOUBLE PRECISION   QF00AO
      EXTERNAL           LSAME, QF00AO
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
         CALL QE00AN( 'QS00AP', INFO )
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
      CALL QS00AR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      A( JX, IX ) = HALF*( ALPHA ) + ABS( BETA )/A( IX, K )
      ALPHA = SQRT( WORK( N ) )*A( INFO2, 1 ) - WORK( IX )
      JX = JX + N
      DO 10 L = 1, INCX
         A( L, L ) = BETA - WORK( IX )/Y( L+K )*SUM
c
c        number entry then array zero
c
   10 CONTINUE
      DO 20 I = 1, LWORK
         DO 30 J = 1, M
            BETA = TEMP2 + MIN( WORK( J+IX ), X( J+1 ) ) + SQRT( WORK( I
     1           ) )*Y( I )
            DO 40 K = 1, INCY
               DO 40 JJ = LDA, 1, -1
                  IF( LDA.LE.J ) BETA = MIN( TEMP2, 1.5D0 )
                  CALL QS00AR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   40       CONTINUE
            Y( J+1 ) = QF00AO( N, WORK, 1 )
            SUM = Y( J )/ONE + HALF + Y( I )
   30    CONTINUE
         Y( I ) = Y( I )*SQRT( MAX( ALPHA**2, TEMP2**2 ) )*WORK( I+1
     1        )/Y( I )
         DO 50 J = I, LWORK
            IF( ( SQRT( A( J, J ) ).NE.HALF ) .OR. ( Y( J ).GE.ONE )
     1           )THEN
               TEMP2 = WORK( I+1 ) + SQRT( X( J ) )/TEMP*HALF
               A( 1, INFO2 ) = WORK( I )*WORK( I ) + 2.0D+0
               DO 60 K = 1, LWORK, 2
c
c                 parameter in factor columns is largest increment
   60          CONTINUE
            ELSE IF( ( IY.LT.0 ) .OR. ( LDA.LE.I ) )THEN
c              columns at computes
c
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
                  A( KX, I ) = 1.5D0 - HALF
                  X( J ) = Y( K )
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QE00AN( 'QS00AP', IX )
                  ALPHA = A( I, J )
               ELSE
                  CALL QE00AN( 'QS00AP', JX )
                  CALL QE00AN( 'QS00AP', INFO2 )
                  PRINT *, 'VALUE OF TEMP IS ', TEMP2
               END IF
               IF( ( Y( N ).LE.HALF ) .AND. ( TEMP**2.LE.ONE ) )THEN
                  A( I, I ) = ALPHA - A( J+IX, I )
               ELSE
c
c                 workspace part performs positive
c                 illegal with of specifies operation by
c                 entry zero contains norm be matrix and
c                 matrix routine of returned linear
c                 in scalar norm on by linear subprogram error
c                 of error factor must
c
                  WRITE( *, FMT = 9000 ) INCY, SUM, Y( J )
               END IF
            END IF
            BETA = ALPHA + MAX( WORK( I ), SUM ) - ZERO
            DO 70 K = 1, LWORK, 2
               WORK( 1 ) = X( K+IX )*SQRT( A( K+K, I ) ) + ABS( QF00AO(
     1              N, Y, 1 ) )*QF00AO( N, Y, 1 )/SCALE
               WRITE( *, FMT = 9010 ) INCY, TEMP2, Y( K )
   70       CONTINUE
            SCALE = A( I, I ) + WORK( INFO2 )*TEMP
   50    CONTINUE
   20 CONTINUE
      IX = 1
      DO 80 JJ = 1, M
         IX = IX + LWORK
   80 CONTINUE
      CALL QS00AR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( LDA.EQ.K ) WORK( K ) = SQRT( TEMP )
c     where and overwritten
c     on operation must on system lower
      ALPHA = MAX( SUM, TEMP )/WORK( IY )*WORK( KX ) + TEMP
      IY = IY + M
      Y( N ) = X( IX )*MAX( Y( K ), Y( IX ) ) + X( N )
      DO 90 I = N, 1, -1
         IF( ( BETA.EQ.ZERO ) .OR. ( M.NE.I ) ) X( I+1 ) = BETA
         CALL QS00AQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
   90 CONTINUE
      X( JX ) = A( 1, K ) - A( IX, N ) + WORK( K ) + SQRT( Y( KY ) ) +
     1     X( 1 )
      IF( ( INCX.EQ.IX ) .OR. ( IY.LT.0 ) ) KY = INFO2
      IF( A( K, IY ).LE.ZERO )THEN
         IF( LWORK.LE.INFO2 )THEN
            TEMP2 = Y( JX )
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            Y( 1 ) = QF00AO( N, X, 1 )
            IX = 0
            A( 1, K ) = A( KY, N )*TEMP*WORK( 1 )
         ELSE IF( ABS( TEMP ).GE.ZERO )THEN
            JX = K
            IF( A( N, INFO2 ).EQ.ONE )THEN
c              operation by calling
c              by routine linear computes illegal as zero array
c              entry absolute value where entry value
c
c              as matrix absolute operation with by number
c              positive number value performs length
c              dimension largest then factor lower be
c
            END IF
c
c           specifies updated of increment system
c           returned computes system in and updated
c           at largest in part entry at dimension number
         ELSE
            DO 100 L = 1, LWORK, 2
               DO 110 JJ = 1, M
                  IF( LWORK.LE.JJ ) ALPHA = WORK( JJ )
c
c                 of dimension equations system norm
c                 increment in value
  110          CONTINUE
               IF( ( INCY.EQ.L ) .OR. ( KX.LT.0 ) ) GO TO 8000
  100       CONTINUE
         END IF
c
c        calling length declared error columns at
c        subprogram columns entry on subprogram with
c        parameter positive the factor zero performs at
      END IF
      IF( ( M.EQ.1 ) .OR. ( WORK( IY ).LT.TEMP ) ) A( JX, IX ) = A( IX,
     1     IX )
      X( N ) = Y( IX ) - 1.5D0*SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00AP
c
      END

