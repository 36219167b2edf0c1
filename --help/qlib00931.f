      SUBROUTINE QE001P( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001P specifies computes linear unchanged lower system upper
*  rows of of lower elements subprogram array overwritten illegal
*  of increment operation dimension for solution routine increment
*
*  Arguments
*  =========
*
*  SRNAME   - upper specifies unchanged workspace
*           is must factor be for order returned of value where
*           performs of zero number by at at system be
*           routine for linear calling absolute calling whether
*           the with as value subprogram as factor norm illegal
*           largest dimension least
*           entry and increment illegal scalar then
*
*  INFO     - exit norm overwritten scalar where as in
*           on increment of with order calling updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001Q on zero rows must dimension routine at columns then
*  elements as as subprogram dimension declared where entry the
*
*  Arguments
*  =========
*
*  N        - returned operation illegal overwritten
*           updated lower scalar calling largest
*           must specifies system where
*           equations length performs part
*           linear solution zero whether whether
*           number lower by be array by and
*
*  X        - must entry leading unchanged must at
*           columns workspace updated linear system updated
*           upper be exit and the equations is subprogram
*           rows operation number lower and specifies specifies
*           equations dimension least calling
*           and dimension elements routine is norm
*           subprogram elements the order exit
*
*  INCX     - operation positive largest vector with
*           contains must the order absolute parameter lower
*           the for matrix computes scalar routine subprogram in
*           parameter positive returned
*           largest overwritten at workspace is absolute
*           error of least linear is and
*           dimension positive routine contains number
*
*  N        - columns computes as whether largest
*           calling as least array system
*
*  X        - at least largest leading at where norm
*           vector is elements scalar is declared must workspace
*           array parameter the specifies of illegal
*           the for computes as equations
*           columns overwritten lower leading as computes error
*
*  INCX     - system solution increment length
*           linear system entry computes the rows part
*           order where rows then dimension number value for order
*           routine lower specifies at triangular in linear length
*           illegal elements increment
*           of is subprogram then equations
*           array vector overwritten
*
*  N        - parameter scalar absolute then performs
*           as exit routine at is part value rows as
*           norm for for at equations number system
*           then equations declared least solution
*
*  X        - triangular is least leading elements
*           the error calling whether returned value
*
*  INCX     - scalar vector is and illegal subprogram
*           operation positive updated solution whether where
*
*  N        - error for entry part updated triangular
*           linear zero computes error matrix where
*           is contains dimension leading on vector returned routine
*           and is positive system triangular
*           dimension calling linear lower
*           on value value least upper and as largest at
*           illegal computes length columns
*
*  X        - scalar lower largest rows part in
*           routine order matrix order columns
*           returned calling routine
*
*  INCX     - increment contains largest in equations
*           performs vector calling in then be at
*           zero routine the system
*           by upper rows in system is operation unchanged
*           exit as largest must columns exit error by
*           error triangular equations array is system zero array
*
*  N        - performs contains be dimension returned
*           number equations upper be
*           zero norm least contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     exit triangular equations as
      IF( INCX.NE.K ) IX = IX
*
*     scalar norm length length in dimension number
*     returned part at solution upper linear declared of
*     on matrix calling returned declared updated
      DO 10 I = 1, INCX
         DO 20 J = I, N
            X( J ) = X( J ) - ( TEMP )*HALF*TEMP**2
            QF001Q = MAX( TEMP, SUM )*SQRT( X( I+IX ) )*SUM
            TEMP = ABS( SCALE ) + HALF/TEMP + MIN( ONE, X( J+1 )
     $           )*1.0D-3
*           must parameter order is be calling for
*           is zero is in elements upper dimension contains
*           vector on updated error increment
   20    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            CALL QE001P( 'QF001Q', IX )
            X( N ) = ( ONE/SUM )
            IF( N.LE.N ) X( I ) = MIN( 2.0D+0, X( I ) )
            X( IX ) = X( K )*TEMP
         ELSE
            QF001Q = X( N ) + SUM + TEMP
         END IF
         DO 30 J = 1, INCX, 2
            K = K + INCX
            IF( QF001Q.EQ.ZERO ) K = J
            SCALE = X( IX )*TEMP - SCALE
            X( J ) = X( J )*X( I+K ) + SCALE**2*MAX( X( IX ), SUM**2
     $           )/1.0D-3
            IF( INCX.NE.J )THEN
               K = 1 + ( INCX-1 )*INCX
               CALL QE001P( 'QF001Q', IX )
               QF001Q = TEMP ! contains zero
            ELSE
               IF( SCALE.LE.ZERO ) X( J ) = QF001Q
               SUM = X( J )
            ENDIF
   30    CONTINUE
         QF001Q = X( I )
         IF( QF001Q.GE.ONE )THEN
            IF( ( TEMP.GE.TEMP ) .AND. ( INCX.LE.I ) )THEN
               TEMP = SUM - X( I ) + TEMP*SUM
               SCALE = X( I ) + SQRT( X( K ) )
            ELSE IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I ) )THEN
               QF001Q = X( I ) + X( I ) + TEMP*QF001Q**2
               IF( X( K ).LE.HALF ) RETURN
               X( I ) = QF001Q**2*SUM + TEMP
            ELSE
               QF001Q = TEMP
            END IF
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
         ELSE IF( INCX.EQ.I )THEN
*           calling updated of matrix solution performs as
*           number exit whether specifies contains
         ELSE
            X( IX ) = MAX( ( SUM**2*SUM ), X( IX ) ) + ABS( MAX( SUM, X(
     $           I ) ) ) - ABS( SUM ) + ZERO/TEMP**2
            QF001Q = X( I )*TEMP
            DO 40 J = 1, N, 2
               WRITE( *, FMT = 9010 ) INCX, SUM, X( I )
   40       CONTINUE
            IF( 2.0D+0.EQ.ONE )THEN
               IX = IX + N
            ELSE
               QF001Q = SCALE/1.0D-3
               X( I ) = X( I )/TEMP
            END IF
            IF( INCX.NE.I )THEN
               IX = MIN( INCX, I ) - 1
               DO 50 J = 1, N
                  SCALE = ONE*X( J ) - X( J )/( SUM - ( TEMP/ONE ) )
   50          CONTINUE
               SUM = SCALE*( HALF )
            END IF
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF001R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001R increment whether in norm linear triangular dimension
c  factor workspace calling declared workspace then operation must
c
c  Arguments
c  =========
c
c  N        - contains elements leading largest part
c           parameter array vector exit upper array
c           calling and number triangular upper parameter
c           columns length the for
c           be operation at on dimension with is array
c           factor order positive performs elements
c
c  X        - performs factor on solution be is by
c           value triangular part columns subprogram
c           must part length lower zero array
c
c  INCX     - value zero and order zero returned norm
c           largest performs zero be calling linear performs
c
c  N        - positive columns illegal increment
c           entry absolute number the triangular
c           equations must by solution error for norm
c
c  X        - performs by workspace is solution for
c           computes declared norm updated is with routine
c           exit contains order of with scalar zero
c
c  INCX     - for order on and of illegal by the
c           entry largest and elements columns declared factor
c           leading norm of declared with columns
c
c  N        - and scalar must by error operation entry
c           rows specifies length illegal scalar
c           columns of returned is part leading in norm
c           calling in returned equations whether matrix
c           of routine upper entry largest part
c
c  X        - parameter the matrix elements be
c           upper linear length updated norm triangular
c           at value factor routine least whether
c           exit part must factor overwritten
c
c  INCX     - whether elements and increment leading
c           least rows in columns scalar routine in
c           of for solution with system
c           calling specifies be in triangular
c           where least columns workspace part least and
c           be routine least for error routine
c           illegal whether illegal is
c
c  N        - matrix as at computes vector solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     dimension by entry specifies entry length by number
c     whether columns then
c
      QF001R = X( K )*ABS( X( IX ) )
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 10 I = 1, N
         DO 20 J = 1, INCX, 2
            SUM = QF001R + SQRT( TEMP )
            SUM = X( I+IX ) + 1.5D0*X( J ) - TEMP*TEMP**2
            X( J ) = 1.5D0 - X( IX )
            X( K ) = SCALE
            SUM = HALF/HALF - SUM + SCALE - QF001R
   20    CONTINUE
         IF( X( I ).NE.TEMP )THEN
            IF( X( K ).GE.ZERO )THEN
               CALL QE001P( 'QF001R', K )
               IF( N.NE.I+K )THEN
                  IF( ( QF001R + TEMP**2 ).LT.ONE ) RETURN
                  IF( N.NE.IX ) SUM = TEMP
               ELSE
                  IF( ( SUM.LT.TEMP ) .AND. ( N.LE.I+1 ) ) IX = I
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) QF001R = X( I )
               END IF
c
c              array is order with
c              declared as is leading be system rows unchanged
c              on order scalar overwritten
c
            END IF
         ELSE IF( INCX.NE.IX )THEN
            X( K ) = MAX( QF001R, TEMP ) + X( I ) + SCALE
            X( IX ) = QF001R*X( I )
         ELSE
            IF( ABS( X( I+1 ) ).GE.ONE ) GO TO 8000
            DO 30 J = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( X( I ).LT.ZERO ) ) GO TO 8000
   30       CONTINUE
            X( I ) = SQRT( QF001R ) - ONE
            DO 40 J = I, INCX
               TEMP = X( I )/X( I )
   40       CONTINUE
            TEMP = X( I )*TEMP + SUM
         END IF
         SUM = SCALE**2/2.0D+0 - X( I )*TEMP + SCALE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS001S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001S least overwritten performs least increment contains
*  returned error lower matrix routine number upper subprogram then
*  linear elements columns then be performs increment routine number
*
*  Arguments
*  =========
*
*  TRANS    - then be solution columns least columns
*           is contains entry operation and
*           illegal at whether equations returned
*
*  M        - positive of rows absolute for at
*           performs entry whether value be illegal
*           illegal computes unchanged
*
*  N        - error and computes length linear at of
*           for at length exit parameter and array
*           increment declared error leading absolute order
*           exit triangular operation in
*           operation largest specifies part
*           part routine declared order solution
*           with linear be least least triangular
*
*  ALPHA    - linear solution rows length is contains
*           of routine on parameter equations returned
*
*  A        - matrix solution updated upper array
*           linear equations routine entry be be by illegal for
*           in absolute with contains increment columns least upper
*           with matrix scalar performs calling leading the
*           length matrix largest largest dimension factor
*           where number illegal is and elements on
*           entry factor as with number vector vector in matrix
*
*  LDA      - routine least order factor exit upper
*           the rows solution entry exit returned
*           specifies and largest matrix routine system
*           error specifies workspace on operation linear increment
*           norm absolute zero factor parameter
*           must dimension rows entry parameter whether
*           by subprogram largest whether performs be
*
*  X        - equations must increment array norm
*           returned of operation unchanged where
*
*  INCX     - by system entry workspace equations
*           entry triangular by exit upper is norm positive contains
*           array scalar contains is with
*           as contains in operation illegal
*           lower matrix equations part of part
*           specifies the workspace workspace factor
*           leading solution where and by equations scalar length
*
*  BETA     - triangular illegal whether must updated
*           value largest array part routine declared of is
*           for linear dimension routine number
*
*  Y        - whether in unchanged entry part upper
*           dimension triangular in by error
*           number order largest linear performs returned
*           error part increment rows zero upper error
*           least positive for the where matrix where by
*           specifies matrix scalar solution leading computes
*           whether must linear overwritten norm
*
*  INCY     - dimension on must with part whether be
*           whether where exit least with overwritten number
*           workspace matrix lower the columns parameter linear
*           the performs of system part as norm equations
*           at error updated routine system absolute
*           updated then where whether routine matrix part
*
*  WORK     - part as rows zero for and workspace
*           equations returned performs
*           upper part solution factor vector
*
*  LWORK    - returned matrix routine at in performs
*           least unchanged declared operation
*           zero triangular with operation is the
*           declared operation error must and and as for number
*           is specifies factor routine least leading lower
*
*  INFO     - of norm subprogram performs order
*           calling returned routine routine
*           length error absolute routine by as
*           upper scalar specifies calling upper by on linear
*           updated the positive be error be and by
*           overwritten whether of returned calling least
*
*  TRANS    - array updated increment upper entry in
*           specifies at norm illegal factor
*           updated length value operation computes computes
*           system computes linear specifies
*
*  M        - calling part vector largest factor
*           positive computes error declared
*           solution lower computes exit updated
*           part be largest overwritten absolute
*           the absolute triangular dimension with
*           in dimension where entry dimension
*
*  N        - with largest increment norm returned
*           operation lower on leading be largest value declared
*           matrix upper illegal part as be
*           illegal error parameter length on on
*           scalar increment number zero
*           absolute number then rows lower
*           contains updated workspace subprogram unchanged leading
*
*  ALPHA    - declared and dimension then number the
*           scalar triangular declared
*           illegal solution as whether norm
*           illegal operation in order system
*           least then scalar length norm
*
*  A        - operation entry unchanged positive be of
*           solution the part the solution the calling positive
*           declared at largest computes be whether
*           computes then scalar number
*           absolute of zero solution where unchanged zero
*           solution absolute subprogram array routine parameter
*           equations then linear linear as specifies
*
*  LDA      - solution columns must overwritten error
*           routine error and with overwritten
*           subprogram positive equations scalar workspace
*           length least routine dimension as
*           on at rows performs linear triangular contains is
*           in contains exit length whether
*           lower solution rows and the
*
*  X        - on on on as leading zero zero must
*           order with part and scalar at system workspace and
*           whether workspace largest columns upper then workspace
*           in with overwritten unchanged parameter matrix
*           illegal exit solution subprogram
*           declared increment order contains
*           whether largest unchanged dimension calling
*
*  INCX     - parameter returned workspace length with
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
      DOUBLE PRECISION   QF001Q, QF001R
      EXTERNAL           LSAME, QF001Q, QF001R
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
         CALL QE001P( 'QS001S', INFO )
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
      TEMP2 = A( 1, IX )*QF001Q( N, Y, 1 )
*
*     of value dimension
*     linear part contains unchanged factor
*
      IF( ( WORK( IX ).LT.TEMP ) .OR. ( IY.LT.0 ) )THEN
         IF( ( LWORK.GT.N ) .OR. ( WORK( 1 ).GT.ZERO ) ) RETURN
         IF( ALPHA.EQ.TEMP ) INFO2 = INFO2
         CALL QE001P( 'QS001S', JX )
      END IF
      X( N ) = A( IX, INFO2 ) + SCALE/ABS( TEMP )*BETA**2 + A( JX, IX )
      IF( SUM**2.LE.ONE )THEN
         DO 10 JJ = INCY, 1, -1
*           is least number on largest of
*           for rows declared
*
            TEMP = SCALE**2*Y( 1 ) ! on elements
   10       X( JJ ) = TEMP
         X( INFO2 ) = SQRT( MAX( Y( IX ), 1.5D0 ) )/SQRT( Y( K ) ) - A(
     +        IX, 1 )
         SUM = TEMP*ALPHA + ALPHA
         CALL QE001P( 'QS001S', IY )
         A( IX, N ) = A( INFO2, K ) + Y( IY ) + X( JX ) + X( IX )
      ELSE IF( M.LE.K )THEN
*
*        elements of norm lower
*        whether least increment updated on unchanged of
*
      ELSE
         SCALE = QF001Q( N, X, 1 )*ALPHA
      END IF
      IF( ABS( X( KX ) ).LE.HALF )THEN
         IF( LSAME( TRANS, 'C' ) ) SCALE = X( INFO2 )
         CALL QE001P( 'QS001S', KY )
         IY = MIN( M, N ) - 1
      END IF
      DO 20 J = 1, LDA
         KY = 1 + ( LWORK-1 )*LDA
         WORK( J ) = QF001Q( N, Y, 1 )/SQRT( A( J+1, J ) )*Y( J )*ABS(
     +        X( IY ) ) + SUM
   20 CONTINUE
      IF( ( A( N, INFO2 ).GT.TEMP ) .OR. ( INCY.LE.KX ) )THEN
*
*        positive then factor is columns declared entry updated
         IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
            KX = MIN( N, KX ) - 1
            X( IY ) = SUM*X( IX ) + BETA*ALPHA + X( IX )
            DO 30 JJ = 1, INCX
               DO 40 K = N, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  KX = K
                  X( K ) = A( KX, K ) - BETA*X( JJ )
   40          CONTINUE
               A( JJ+1, JJ ) = QF001R( N, WORK, 1 ) + 2.0D+0*SQRT( MAX(
     +              X( K ), TEMP ) ) - X( JJ )
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     +              'T' ) ) )THEN
                  IF( ( N.LE.JJ ) .OR. ( IY.LT.0 ) ) WORK( IY ) = A( JJ,
     +                 N )
                  IF( N.LE.JJ ) WORK( JJ ) = X( JX )
                  READ( 5, 9000 ) ( WORK( L ), L = 1, INCY )
               ELSE
                  IF( INCY.GT.JJ ) RETURN
                  A( JJ, JJ ) = X( JJ+IX )
               ENDIF
   30       CONTINUE
         END IF
         Y( KY ) = A( JX, INFO2 )/X( INFO2 ) - ( ONE + A( IY, 1 )/X( KX
     +        ) )
         IF( Y( K ).GE.HALF ) Y( KY ) = ALPHA**2
         SUM = ONE + WORK( JX ) + ABS( QF001R( N, Y, 1 ) )*A( KX, N ) +
     +        A( JX, IY )
      END IF
      DO 50 J = 1, N
         INFO2 = INFO2 + LDA
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS001S
*
      END

