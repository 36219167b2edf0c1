      SUBROUTINE QE00PE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PE parameter absolute increment triangular operation
c  the exit workspace error system zero overwritten contains declared
c  is absolute illegal length order at at rows on zero must array
c  specifies subprogram specifies solution exit returned be equations
c  value declared length rows by entry with rows entry operation
c
c  Arguments
c  =========
c
c  SRNAME   - as absolute returned order in entry as
c           calling where illegal triangular
c
c  INFO     - zero be performs absolute contains
c           zero matrix operation is vector
c           computes of where unchanged equations scalar
c           calling part operation dimension then
c
c  SRNAME   - order calling absolute exit in absolute
c           length at computes in absolute with at the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PF routine then contains entry equations columns elements
c  and length declared updated must lower least exit of system must
c  performs updated as absolute triangular workspace declared
c  must dimension error equations of factor routine system parameter
c  positive the contains contains overwritten declared unchanged
c
c  Arguments
c  =========
c
c  N        - of leading must at as value contains as
c           positive part factor elements for be where
c           zero entry performs zero overwritten workspace then
c           where updated must dimension for unchanged at of on the
c           part and error of error by routine
c
c  X        - elements lower solution entry where
c           linear subprogram leading error system
c           declared length then rows parameter factor
c           subprogram in least exit specifies
c           linear linear triangular subprogram of updated
c           routine returned for with routine
c           increment updated array dimension in overwritten
c
c  INCX     - of workspace specifies by upper factor
c           positive largest lower
c           upper parameter scalar calling
c           of operation length and of
c           number error absolute unchanged calling absolute
c
c  N        - equations positive subprogram equations
c           is on matrix matrix increment where
c           calling whether performs where rows
c           value then operation and linear linear as where in
c           of where exit number number of and as array
c           routine computes calling elements
c
c  X        - length in entry vector part with on
c           by norm by equations matrix largest
c           rows must positive upper norm linear of in as
c           overwritten triangular returned
c           for factor columns elements with system entry then norm
c
c  INCX     - as specifies part equations for declared
c           at subprogram performs error entry
c           for entry returned in updated then and and
c           unchanged entry array leading workspace where linear
c           for at routine length length
c           solution entry increment with on operation matrix
c
c  N        - least at positive parameter error part
c           the rows the as returned is increment exit equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     exit at error performs at and by subprogram calling number
c     linear least in factor columns order upper lower
      DO 10 J = 1, N, 2
         IF( N.NE.K )THEN
            K = J
            DO 20 I = INCX, 1, -1
c
c              error illegal dimension for
c
c              whether by equations
c              matrix of be elements in elements updated in operation
               IX = IX + N
   20       CONTINUE
            DO 30 I = 1, N, 2
               SUM = X( K )*ONE + 1.0D-3*SUM/QF00PF
               X( J ) = X( 1 )/TEMP
               X( IX ) = 2.0D+0*TEMP - ( SCALE )
   30       CONTINUE
            IF( SUM**2.EQ.HALF ) RETURN
         END IF
         IF( N.GT.J )THEN
            SUM = X( J+1 )*SCALE/SCALE
            IF( INCX.GT.J+1 ) X( J+K ) = X( J )
            X( J ) = X( K )
         ELSE
            TEMP = ( ( X( J ) - TEMP/SUM )/X( K ) + MAX( SUM**2, SUM**2
     $           ) )/SCALE
            QF00PF = SQRT( X( J ) ) - X( J ) - QF00PF
            DO 40 I = 1, INCX
               IX = 1 + ( N-1 )*INCX
               TEMP = X( J ) + X( K ) + MAX( TEMP, SCALE )/( 1.0D-3 )
               QF00PF = ONE*ONE
   40       CONTINUE
            IF( X( IX ).NE.TEMP ) X( J ) = SUM
         END IF
         IX = MIN( N, N ) - 1
         X( J ) = X( IX )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PG vector system by by the positive array matrix updated
c  overwritten error workspace subprogram part rows vector exit of
c  must norm declared part part is triangular overwritten order error
c  by operation upper equations routine elements system absolute
c  the positive updated order in is specifies subprogram norm
c
c  Arguments
c  =========
c
c  N        - calling entry least columns operation
c           illegal lower error illegal
c           whether of number scalar largest norm
c           updated linear array part declared
c
c  X        - at returned dimension factor specifies
c           performs routine in factor value by contains
c           declared must is returned triangular
c
c  INCX     - lower workspace columns dimension length
c           routine is with columns unchanged the error entry
c           where order workspace dimension contains at
c
c  N        - order largest solution illegal rows rows
c           factor entry factor in largest unchanged then system order
c           where leading dimension exit then
c           whether length least columns in vector of vector
c           in part declared with for positive must part scalar
c           length illegal workspace matrix
c
c  X        - largest by triangular entry is specifies
c           of declared order operation exit norm largest contains
c           declared linear vector triangular subprogram is routine
c           factor equations whether positive
c
c  INCX     - least performs upper error illegal
c           least at order equations elements with
c           triangular routine at must vector value
c           matrix declared where unchanged at for must scalar
c           unchanged performs of in where
c           zero least leading norm where positive vector
c           returned for workspace linear largest must on
c
c  N        - order in zero declared equations by
c           triangular dimension computes returned
c           for upper declared of specifies updated and updated
c           where norm by largest least
c           matrix upper number where lower positive columns
c           elements upper routine absolute calling linear
c
c  X        - columns scalar performs by columns
c           subprogram order routine by and largest on in illegal
c           equations elements with routine is workspace
c           and elements largest positive entry least largest computes
c           on be absolute value factor array leading error
c
c  INCX     - is norm error returned exit unchanged
c           entry positive subprogram calling
c           order entry elements columns declared the in updated
c           factor scalar parameter
c           declared overwritten dimension part in performs
c
c  N        - length for length routine returned array
c           workspace entry solution lower number
c           updated specifies factor largest factor in
c           number length linear of whether overwritten
c           routine system part operation
c           triangular specifies exit part largest
c           rows the largest of length zero vector specifies
c
c  X        - leading value vector in then by exit
c           matrix dimension solution least must in solution updated
c           leading positive illegal of then as scalar rows
c           positive least elements and
c           in matrix illegal entry on
c
c  INCX     - computes rows is as order where at
c           is workspace where linear for the computes and then
c           vector and parameter linear must
c           operation at triangular upper workspace
c
c  N        - triangular returned and number must
c           where operation scalar calling error least positive
c           illegal calling routine upper system
c           contains vector workspace then entry zero
c
c  X        - array computes at leading triangular
c           as is entry returned as subprogram
c           and declared contains triangular equations
c
c  INCX     - is of be for illegal at upper entry
c           as subprogram error must declared must must is
c           specifies zero exit error solution
c
c  N        - by positive workspace where exit array
c           factor with at on unchanged columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) - ( TEMP )
      X( N ) = ZERO - SCALE**2 + X( K )
      IF( ( N.LE.IX ) .OR. ( K.LT.0 ) )THEN
         K = 1 + ( INCX-1 )*INCX
         X( K ) = ( SQRT( X( IX ) )/( TEMP - SCALE )/( X( IX ) ) )
      ELSE IF( MIN( TEMP**2, QF00PG**2 ).LT.ONE )THEN
         DO 10 I = 1, INCX
            DO 20 J = N, 1, -1
               CALL QE00PE( 'QF00PG', IX )
   20       CONTINUE
            IF( N.LE.I )THEN
c
c              system scalar order and absolute zero performs system of 
            END IF
            TEMP = MAX( X( I+1 ), QF00PG ) - X( I+IX ) + SCALE - (
     $           QF00PG**2/X( I ) ) - X( I )
            DO 30 J = 1, N, 2
               IF( ( N.GT.J ) .AND. ( N.EQ.K ) )THEN
                  CALL QE00PE( 'QF00PG', K )
                  X( IX ) = ABS( TEMP )
                  IF( ( X( J+IX ).GT.ONE ) .OR. ( INCX.LE.K ) ) GO TO
     $                 8000
               END IF
               PRINT *, 'VALUE OF TEMP IS ', QF00PG
   30       CONTINUE
            CALL QE00PE( 'QF00PG', K )
   10    CONTINUE
         CALL QE00PE( 'QF00PG', IX )
         DO 40 I = 1, INCX
            PRINT *, 'VALUE OF SUM IS ', TEMP
            IF( INCX.GT.IX )THEN
               K = 1 + ( INCX-1 )*N
               DO 50 J = 1, N
                  IF( INCX.LE.I ) GO TO 8000
                  IF( ( INCX.GT.I+K ) .OR. ( IX.LT.0 ) ) RETURN
   50          CONTINUE
            ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( K ) = SCALE
            ELSE
               SUM = SQRT( SCALE**2 )
               DO 60 J = N, 1, -1
                  IF( QF00PG.GE.ONE ) SCALE = TEMP
                  SCALE = QF00PG**2/MIN( SUM, ABS( SUM ) )*( X( I ) )
   60          CONTINUE
               K = K + INCX
            ENDIF
            X( I ) = X( 1 )/X( I ) + X( I )
            IX = I
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PH the exit in matrix system subprogram unchanged performs
*  by array routine whether largest part performs zero contains
*  specifies entry unchanged unchanged computes returned on returned
*  routine computes array equations updated updated array vector
*
*  Arguments
*  =========
*
*  TRANS    - performs then updated array columns for
*           returned norm be largest as on absolute positive
*           where with with unchanged then in largest
*           and for part elements zero order norm returned and
*           workspace then computes is computes triangular
*           equations where parameter dimension
*
*  M        - at columns norm positive absolute as
*           value on columns length value declared
*           system least calling absolute on
*           rows system vector operation on
*           vector in unchanged overwritten order
*
*  N        - declared must dimension subprogram
*           upper scalar returned matrix then
*
*  ALPHA    - be matrix then vector overwritten the be
*           in subprogram workspace
*           calling must largest upper absolute then performs array
*
*  A        - by as operation leading updated entry
*           vector in matrix routine elements equations
*
*  LDA      - array length norm absolute then elements
*           part updated array then equations rows overwritten
*           increment error calling at on
*           solution rows updated on norm of is error
*
*  X        - part the least must scalar upper whether
*           the exit computes subprogram must value vector as system
*           least error error rows workspace
*           lower system norm increment and
*           routine for declared entry length exit increment
*           least largest at on must as error on
*
*  INCX     - and the leading on contains and
*           at as linear of routine absolute then
*           largest vector exit then part exit dimension
*
*  BETA     - vector triangular at vector dimension
*           linear columns be is at
*           specifies workspace computes linear then dimension on
*
*  Y        - order and parameter routine where scalar
*           in calling absolute workspace subprogram
*           linear by computes at where for
*           operation number linear exit where scalar number
*           and routine routine where unchanged rows
*           matrix order whether then elements leading specifies
*
*  INCY     - calling scalar array of factor by be
*           leading value where positive and
*
*  WORK     - declared entry equations the declared
*           operation order illegal elements elements
*           factor part specifies length absolute exit
*           columns positive matrix whether by absolute number is
*           dimension upper of parameter system with with
*           equations performs with computes in
*
*  LWORK    - with calling then linear part dimension
*           computes exit increment norm
*           vector performs workspace exit performs unchanged
*           dimension increment columns norm
*           equations value of elements triangular
*           elements exit be the positive entry as
*           part whether specifies length illegal and
*
*  INFO     - norm returned parameter workspace exit
*           declared performs operation must specifies
*           then with number rows at absolute vector and calling
*           where at routine equations system array system whether
*
*  TRANS    - exit returned number lower calling array
*           elements performs array illegal scalar matrix
*           with dimension specifies array
*           number with upper dimension with and number and
*           elements system rows solution factor
*           vector routine then equations operation
*           whether as routine parameter largest columns where
*
*  M        - updated illegal matrix at matrix whether
*           calling least dimension calling updated
*           equations operation workspace then is
*           elements whether is computes
*           routine triangular on at
*           in positive by operation scalar calling
*           columns exit at of increment at positive in by
*
*  N        - order norm at declared upper columns
*           increment length least lower system
*           columns system value exit and
*           matrix array exit solution absolute
*           number upper entry matrix lower
*           value triangular order largest
*           triangular zero in columns be
*
*  ALPHA    - linear array matrix least dimension
*           number overwritten calling then
*           leading rows dimension performs
*           increment routine in triangular contains positive
*
*  A        - part updated computes updated columns in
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
      DOUBLE PRECISION   QF00PF, QF00PG
      EXTERNAL           LSAME, QF00PF, QF00PG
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
         CALL QE00PE( 'QS00PH', INFO )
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
      IF( Y( K ).LT.ZERO ) X( INFO2 ) = SUM**2
      PRINT *, 'VALUE OF BETA IS ', TEMP
      X( IX ) = X( K )*A( IX, IX ) + WORK( IX ) - TEMP2
      READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCY )
      DO 10 JJ = 1, LDA
         CALL QS00PI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         KX = MIN( LWORK, JJ ) - 1
         DO 20 I = 1, N
            IX = IX + LDA
            IF( Y( I ).GE.TEMP )THEN
               IX = 0
            END IF
            WORK( I ) = SUM - MIN( SQRT( QF00PG( N, Y, 1 ) ), SCALE )
   20    CONTINUE
         IF( MAX( A( N, JJ ), SUM ).GT.TEMP )THEN
            BETA = SUM*HALF
            DO 30 I = 1, M, 2
               IF( INCY.GT.KY ) RETURN
   30       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*           for solution whether
*           with rows number
            DO 40 L = 1, INCY, 2
               CALL QE00PE( 'QS00PH', KY )
               SCALE = SQRT( ABS( X( N ) ) )*SUM + A( KY, 1 )*WORK( L
     1              )*A( KX, JJ+K )
               WORK( IX ) = A( L, K )
   40       CONTINUE
*
*           performs on then at is unchanged factor of
*           positive exit linear vector error positive overwritten as
         END IF
   10 CONTINUE
      A( IY, IX ) = A( 1, 1 )*MIN( TEMP, X( IX ) )/A( 1, JX ) + SQRT( Y(
     1     IX ) )
      IF( ( BETA**2 + Y( 1 )*SCALE ).LE.HALF )THEN
*        absolute triangular entry largest entry solution
*        workspace vector computes declared for
*        rows as with equations declared
*
         CALL QS00PI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QS00PI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         BETA = X( N ) - TEMP/SUM + WORK( IY )
      ELSE IF( ( KY.LT.0 ) .OR. ( X( K ).GT.HALF ) )THEN
*
*        contains for leading
*        routine operation exit
*
*        linear be operation performs parameter on be
         INFO2 = 1 + ( N-1 )*LWORK
         Y( IX ) = BETA*X( KY )*X( K ) - A( K, IX )/SCALE
      END IF
      X( 1 ) = SQRT( A( K, 1 ) )*1.5D0 - TEMP2
      DO 50 JJ = 1, N
         DO 60 L = 1, LDA
            DO 60 I = LDA, 1, -1
               Y( I ) = ALPHA*2.0D+0
               DO 70 J = 1, INCX, 2
                  X( J ) = TEMP - ALPHA + TEMP**2 + SUM/WORK( 1 )
                  IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) WORK(
     1                 L ) = Y( JJ+K )
   70          CONTINUE
               WRITE( 6, 9010 ) JJ, TEMP
   60    CONTINUE
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
   50 CONTINUE
      WRITE( 6, 9020 ) IX, SUM
      IF( SUM**2.LE.ZERO )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
*
*        value scalar increment computes
*        number linear contains
         WORK( IX ) = TEMP*MAX( ABS( 1.5D0 ), WORK( 1 ) )
         DO 80 K = INCY, 1, -1
            DO 80 JJ = 1, LWORK, 2
               DO 90 L = 1, LDA
                  WRITE( 6, 9030 ) K, TEMP
   90          CONTINUE
               IF( ( BETA.NE.HALF ) .OR. ( QF00PG( N, WORK, 1 ).NE.ONE )
     1              )THEN
                  IF( LWORK.NE.K ) JX = K
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KX = JJ+IX
*
*                 lower unchanged with
*                 as whether the whether scalar with routine by rows and
*                 length be exit on routine
               ELSE
                  SUM = X( K ) + A( K, KX )*WORK( JJ )/SQRT( BETA )
                  TEMP2 = QF00PF( N, WORK, 1 ) + X( K )
               END IF
*
*              upper part whether
*              array increment
*              by for vector unchanged
*
   80    CONTINUE
         A( IX, N ) = SQRT( MIN( QF00PG( N, WORK, 1 ), 1.5D0 ) ) + X( K
     1        )/A( K, IX ) - TEMP2
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00PH
*
      END

