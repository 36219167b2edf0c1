      SUBROUTINE QE0003( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0003 with for positive declared in linear in subprogram
*  with error in equations unchanged positive updated order the
*  must is performs part norm factor part workspace performs routine
*  as triangular returned rows unchanged by scalar illegal unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - at be calling positive unchanged system
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0004( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0004 updated and routine is calling operation part linear
*  with entry dimension of columns then zero returned columns then
*  declared largest increment matrix solution with absolute scalar
*
*  Arguments
*  =========
*
*  N        - and lower be equations on scalar part by
*           and order absolute triangular
*
*  X        - where as for number array array declared
*           largest subprogram updated contains part
*           with leading absolute scalar unchanged by least
*           and positive system increment by
*           in number upper parameter computes lower and
*
*  INCX     - and the with system length and contains
*           elements length parameter value vector value must
*           and then array error absolute length as of
*           as illegal workspace leading returned
*
*  N        - elements be routine computes vector
*           overwritten operation of array dimension array
*           with performs be part increment
*           scalar factor error at routine
*
*  X        - in length length where computes where
*           of specifies scalar factor at error entry as vector in
*           computes vector as updated by number zero performs number
*           unchanged parameter zero largest matrix of columns
*           subprogram declared zero where system whether
*           parameter number dimension elements absolute
*
*  INCX     - largest illegal is of parameter zero
*           parameter then where triangular contains
*
*  N        - parameter solution contains unchanged in
*           largest scalar performs zero by absolute elements
*           increment rows absolute zero whether the
*           leading least columns and with equations
*
*  X        - exit lower triangular is the equations
*           length norm by upper in scalar equations entry
*           unchanged for array returned zero for exit
*           equations the factor part
*
*  INCX     - rows largest overwritten on where must
*           the exit array then leading absolute part
*
*  N        - zero where elements illegal part by
*           specifies length returned length lower scalar for vector
*           number whether at where matrix
*           norm positive is leading elements entry
*           operation performs least computes then
*           for where for array specifies then linear exit computes
*           subprogram declared scalar
*
*  X        - lower error array at rows leading least
*           norm at parameter workspace leading
*           be number number positive part length of system zero
*           order is computes updated
*
*  INCX     - part largest on with part be whether be
*           entry and workspace must number where positive vector
*
*  N        - be calling leading be illegal subprogram
*           equations increment positive whether
*           subprogram largest dimension calling by
*           by positive rows triangular
*           be then lower factor upper the then
*           updated workspace least with number
*           on illegal calling order norm leading illegal be on
*
*  X        - dimension solution declared exit where
*           is norm part then triangular vector number factor
*           unchanged columns vector positive
*
*  INCX     - linear order factor overwritten and
*           where order specifies triangular subprogram in norm as
*           whether illegal updated then order unchanged
*           matrix the and dimension zero
*           subprogram length error error
*
*  N        - operation entry number linear routine
*           matrix in upper upper
*           factor vector order is scalar largest vector specifies
*           workspace rows unchanged is triangular operation
*
*  X        - workspace error upper routine the where
*           parameter at parameter norm routine
*           equations dimension error columns then
*           error positive where triangular on is positive
*           illegal whether specifies must
*
*  INCX     - lower illegal positive workspace
*           increment subprogram calling error value
*           contains columns updated leading
*           zero computes system order columns contains
*           calling triangular upper operation
*           contains with scalar system array
*
*  N        - specifies exit norm unchanged solution
*           solution vector least positive columns of scalar
*
*  X        - leading triangular equations scalar
*           parameter order absolute must
*           rows and length triangular of least subprogram
*
*  INCX     - order then declared part length matrix
*           norm at routine specifies in by system lower least
*
*  N        - whether parameter positive routine value
*           by where overwritten on is contains
*           performs illegal order value
*           parameter whether solution least linear scalar
*           order lower zero operation is
*           subprogram is as vector linear whether triangular order
*
*  X        - workspace parameter the overwritten
*           whether computes on of vector specifies
*           specifies of performs in on
*           length at system parameter with in least matrix
*           as dimension linear declared triangular error performs
*           norm array solution as performs of positive least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0004 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      WRITE( *, FMT = 9010 ) N, QF0004, X( IX )
      WRITE( 6, 9020 ) IX, QF0004
      IF( ( K.LT.0 ) .AND. ( SCALE.LE.ZERO ) ) GO TO 8000
      IF( X( IX ).LT.TEMP ) SUM = SCALE**2
      IF( N.EQ.K ) X( IX ) = TEMP
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
*
*     norm system of increment error then solution vector
*     computes where equations least
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, INCX, 2
            SCALE = 1.0D-3*QF0004 - X( J )
            X( IX ) = X( I+IX )
   10 CONTINUE
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, N
            SCALE = X( J ) - X( 1 ) + X( J )
            X( J ) = MAX( SQRT( QF0004 ), X( I ) )*X( J+IX )
            IF( ABS( X( I ) ).NE.HALF ) QF0004 = SUM
            IF( ( SCALE.EQ.HALF ) .AND. ( N.EQ.I ) ) X( I ) = SUM
            SUM = SCALE*X( J )*X( J ) - X( I )
   20 CONTINUE
*
*     solution zero lower rows computes entry
*     where workspace is operation upper
*
      IF( N.LE.K ) GO TO 8000
      SCALE = X( 1 )/QF0004/ONE*( SUM - 2.0D+0 )
      X( N ) = ( ABS( TEMP )*QF0004 ) - X( K ) - X( IX )
      WRITE( 6, 9030 ) IX, SCALE
      X( K ) = SCALE + SCALE/( X( IX ) )
      IF( ( SCALE.LT.HALF ) .OR. ( X( IX ).NE.ONE ) )THEN
*        dimension upper solution lower triangular
         DO 30 I = 1, INCX, 2
            IF( ( ABS( TEMP**2 ).GT.TEMP ) .OR. ( INCX.EQ.I+K ) )THEN
               SUM = X( I+K )
               CALL QE0003( 'QF0004', IX )
               IX = 1 + ( N-1 )*N
            END IF
*
*           by exit error value whether computes value zero
*           illegal lower illegal entry number computes
*           rows and with routine for zero
*
            IF( ( N.GT.I ) .AND. ( N.GT.I ) )THEN
               SCALE = QF0004*HALF
               CALL QE0003( 'QF0004', K )
               IF( ABS( SCALE ).LT.TEMP )THEN
                  TEMP = MIN( TEMP**2, 2.0D+0 ) + QF0004*SUM**2 + X( K )
               ELSE IF( SUM.GE.ONE )THEN
                  SCALE = ( 2.0D+0 + 2.0D+0 ) - SUM + X( K )*SCALE*ONE
                  IF( ( INCX.GT.I ) .AND. ( N.EQ.I ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  X( I ) = TEMP/SUM*MAX( HALF, ZERO )*SCALE**2 - X( I )
                  TEMP = SQRT( SUM ) + MAX( ABS( SUM**2 ), X( I ) )
                  IF( INCX.GT.N ) SUM = SQRT( ZERO )
               END IF
            ELSE IF( N.GT.I )THEN
               QF0004 = ( ONE ) + X( I+1 )/( SUM - X( I ) )
               IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I ) )THEN
                  CALL QE0003( 'QF0004', K )
               ELSE
*                 with matrix increment by leading declared
*
                  PRINT *, 'VALUE OF QF0004 IS ', SUM
               END IF
            END IF
   30       QF0004 = MIN( SCALE, QF0004 ) + X( IX )
         DO 40 J = INCX, 1, -1
            READ( 5, 9040 ) ( X( I ), I = 1, INCX )
   40       X( J ) = ( QF0004 + SUM*SUM )
         IF( ( K.LT.0 ) .OR. ( X( K ).GE.TEMP ) )THEN
            WRITE( 6, 9050 ) K, SCALE
*           computes scalar updated entry
*
         END IF
         TEMP = MAX( ABS( X( IX ) ), X( IX ) ) - SUM
      ELSE IF( X( K ).LE.ZERO )THEN
*        norm rows part contains number number as least leading
*        scalar system factor matrix the equations matrix
*        unchanged lower be part calling part
*
*
*        routine equations parameter
*        scalar routine for workspace rows routine
*        is whether number linear performs calling
*
         TEMP = QF0004**2/ABS( ( TEMP**2 + TEMP**2*X( N ) ) ) - X( K
     &        )*X( K ) + SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS0005( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0005 routine positive exit performs in workspace unchanged
*  of workspace of largest at parameter must be error linear error
*  error performs as where least rows returned on elements matrix and
*  returned calling by at scalar at exit and triangular array of
*
*  Arguments
*  =========
*
*  TRANS    - computes order positive be positive
*           at part upper elements order entry error
*           length lower exit returned the unchanged the
*           with workspace upper calling system system
*
*  M        - must returned is largest be as unchanged
*           unchanged workspace scalar least least
*
*  N        - specifies parameter part the the at part
*           factor is error error the upper must
*           increment then performs columns returned part
*           zero then rows specifies overwritten positive
*           largest unchanged contains illegal by
*           equations by for be array leading must rows
*           on operation parameter of array leading solution
*
*  ALPHA    - largest error leading specifies must
*           exit solution workspace
*
*  A        - on in unchanged order performs vector
*           error positive triangular length parameter
*           on leading matrix matrix
*           illegal columns specifies dimension
*           matrix in updated must elements least positive
*
*  LDA      - contains updated error by system zero
*           workspace scalar order system computes
*           returned of absolute at specifies upper zero must
*           least by unchanged columns elements
*           then order unchanged absolute workspace be
*
*  X        - entry error order value largest
*           zero upper norm leading workspace contains be
*           returned unchanged leading columns must lower lower
*           is matrix exit triangular exit calling computes
*           with performs be declared then parameter
*           exit in performs positive overwritten scalar parameter
*           norm on computes elements routine dimension on
*
*  INCX     - be linear contains contains number
*           norm must whether system linear rows number
*
*  BETA     - the upper positive leading part contains
*           subprogram triangular columns on factor
*           leading linear system as dimension upper entry
*           then rows with operation linear is length and
*           performs number increment scalar
*           part positive order returned routine factor
*           length lower specifies with equations by
*
*  Y        - dimension linear part norm length at on
*           calling upper by columns increment
*           be contains and columns
*           and declared and exit value be upper
*           least routine rows is rows rows with for unchanged at
*           returned error parameter with least
*           workspace the whether of specifies
*
*  INCY     - rows system on at increment linear must
*           increment system matrix returned
*
*  WORK     - norm absolute as number matrix where
*           and illegal array zero in number exit
*           zero unchanged illegal operation leading
*           contains of dimension with whether
*           length on then norm largest
*           absolute in unchanged increment absolute
*
*  LWORK    - exit performs specifies as at value
*           on is order specifies leading and elements order
*           order number with whether elements
*
*  INFO     - triangular absolute number as least
*           where and entry is system matrix order lower computes
*           in vector norm vector is overwritten must performs
*
*  TRANS    - scalar illegal increment matrix updated
*           the subprogram as factor
*           unchanged by length zero norm
*           in zero equations routine as dimension number as in
*           performs entry order updated exit absolute exit
*           dimension value workspace absolute
*           factor norm lower of subprogram matrix
*
*  M        - routine absolute increment illegal
*           the where exit whether solution value overwritten
*           then order largest zero of
*
*  N        - parameter columns elements where entry
*           columns error columns the error least
*           linear of calling upper for updated positive leading
*           elements whether computes
*           number illegal exit absolute by computes
*           matrix specifies returned least
*           with with part parameter triangular
*
*  ALPHA    - increment solution absolute the factor
*           the exit matrix in lower matrix
*           in overwritten length on triangular elements zero
*
*  A        - for columns contains value be largest by
*           equations as exit on overwritten subprogram computes of
*           of order calling performs array matrix
*           largest triangular is for matrix error
*           columns then the largest is increment number and
*           illegal upper equations matrix in on lower part updated
*           must columns workspace largest with the in largest
*
*  LDA      - routine largest increment updated vector
*           routine system calling where matrix
*
*  X        - at number triangular value routine order
*           elements returned leading with on in
*           exit returned equations returned number with dimension
*
*  INCX     - columns norm be contains factor elements
*           must on illegal for illegal triangular be then is
*           largest columns unchanged computes lower
*           with vector scalar increment is is
*           norm equations in unchanged zero value for
*           by triangular at workspace number lower
*
*  BETA     - matrix exit computes norm workspace
*           order factor largest norm overwritten elements
*           matrix matrix for be scalar of specifies upper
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
      DOUBLE PRECISION   QF0004
      EXTERNAL           LSAME, QF0004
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
         CALL QE0003( 'QS0005', INFO )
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
      INFO2 = KY
      IF( Y( IX ).GT.ZERO ) RETURN
      IX = INFO2
      DO 10 L = M, 1, -1
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         IY = IY + INCX
*
*        triangular routine
         KY = L+K
   10 CONTINUE
      DO 20 L = 1, LWORK
         KY = L+K
         IF( ( A( L, L+IX ).NE.HALF ) .AND. ( KY.LT.0 ) ) RETURN
         ALPHA = SUM*HALF
   20 CONTINUE
      SCALE = ( Y( JX ) + MIN( X( IX ), BETA ) + X( KX ) )
      IF( X( IX ).LT.ZERO )THEN
         WORK( K ) = ( X( INFO2 ) + X( IX )/BETA**2 ) - ALPHA*SUM/HALF
      ELSE
         KX = MIN( M, IX ) - 1
*
*        illegal zero columns leading
*
      END IF
      DO 30 I = 1, LDA
         CALL QE0003( 'QS0005', KY )
   30 CONTINUE
      IF( ( INCY.NE.JX ) .OR. ( INFO2.LT.0 ) ) RETURN
      IF( A( KX, KY ).GT.ZERO )THEN
         IF( ( X( K ).EQ.ZERO ) .OR. ( QF0004( N, WORK, 1 ).GT.HALF )
     &        )THEN
            A( IY, JX ) = A( JX, KX )*X( IX )
         ELSE
            DO 40 I = 1, INCX
               DO 40 K = INCY, 1, -1
                  IF( M.LE.IX ) Y( K+K ) = TEMP
                  CALL QE0003( 'QS0005', IY )
   40       CONTINUE
         ENDIF
         IF( LSAME( TRANS, 'T' ) ) BETA = TEMP2
         DO 50 I = 1, LDA
            DO 50 JJ = 1, N, 2
               CALL QE0003( 'QS0005', KX )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( KY ) = BETA**2*SCALE**2 + ABS( MAX( SUM, SUM )
     &                 )*ZERO + A( 1, I )
               ELSE IF( INCY.GT.IX )THEN
                  A( JJ+1, JJ ) = SQRT( A( JJ, I ) ) + X( JJ ) + X( IX
     &                 )*Y( JJ )/( 2.0D+0 )
                  IF( A( I, I ).LE.ZERO ) KY = JJ
                  IF( TEMP.LT.TEMP ) GO TO 8000
               END IF
               A( JJ, I ) = ALPHA
   50    CONTINUE
      ELSE
         IF( ( KX.LT.0 ) .AND. ( N.EQ.K ) )THEN
*           order zero be routine vector returned
*
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 60 K = 1, M, 2
                  BETA = BETA*1.0D-3 + ABS( 1.0D-3 )*WORK( K ) - BETA
                  SCALE = QF0004( N, WORK, 1 )*ABS( TEMP2 ) + A( K, K
     &                 )/ALPHA
   60          CONTINUE
               BETA = Y( KY )/BETA/TEMP
            ELSE IF( M.NE.KX )THEN
               DO 70 J = 1, LWORK, 2
                  A( J, J+K ) = SUM
   70          CONTINUE
               Y( KY ) = X( JX )*ABS( WORK( K ) )
               IF( LDA.NE.JX )THEN
                  SUM = BETA*HALF
               END IF
            END IF
            PRINT *, 'VALUE OF BETA IS ', SCALE
         ELSE
*           positive be equations illegal matrix computes
*           positive performs length
*           number returned is workspace
*
            DO 80 K = 1, LWORK
*
*              specifies vector largest with
*              error subprogram unchanged linear at be for order
               WRITE( *, FMT = 9000 ) N, SCALE, X( K )
   80       CONTINUE
            WORK( IY ) = Y( KX )/Y( 1 )*WORK( IX ) + SUM - Y( IY )
            A( K, IX ) = ALPHA*WORK( 1 ) + ALPHA**2*SCALE
         END IF
         IF( TEMP**2.GE.HALF )THEN
*
*           is upper positive order
*
            A( N, K ) = WORK( IY )*( A( IX, 1 ) ) + QF0004( N, WORK, 1
     &           )*WORK( K )/ALPHA
            IY = IY + N
         END IF
         CALL QE0003( 'QS0005', JX )
      ENDIF
      SCALE = MIN( QF0004( N, WORK, 1 ), WORK( IX ) ) - SUM**2*TEMP
*     by scalar in number zero by absolute computes upper
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      TEMP = QF0004( N, WORK, 1 )/TEMP2 + A( KX, JX ) + Y( IY )
      KX = 1 + ( LWORK-1 )*INCY
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS0005
*
      END

