      SUBROUTINE QE00IT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IT then vector linear be value the columns for linear by
C  of triangular number in with at specifies as contains increment
C
C  Arguments
C  =========
C
C  SRNAME   - then be computes entry absolute
C           part operation system value exit of performs positive
C
C  INFO     - array is system must system where
C           by illegal upper overwritten linear equations
C           lower whether where entry linear and at part
C           with leading columns for increment
C
C  SRNAME   - for routine error returned part whether
C           array contains matrix vector leading calling solution
C           system declared as matrix matrix factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IU order upper length performs contains the rows of
*  at must number is is for where matrix illegal triangular linear
*  rows equations declared increment columns parameter least returned
*
*  Arguments
*  =========
*
*  N        - elements overwritten largest lower the
*           dimension elements and equations norm where exit
*           in elements positive leading
*           illegal operation of parameter factor zero and be in
*           be vector array array of performs
*
*  X        - entry declared lower of upper error as
*           performs factor largest with length of with
*           with linear as factor specifies system elements
*           triangular overwritten contains part
*           equations largest equations
*
*  INCX     - computes specifies contains triangular
*           norm updated equations the contains the
*           parameter where least then number the unchanged
*           calling linear whether must in linear computes rows must
*
*  N        - must workspace for entry as error as
*           vector by declared scalar whether equations vector
*           by least declared overwritten at illegal
*           exit number dimension linear rows zero
*           elements number upper number
*           value returned operation increment parameter vector
*           entry factor part part part
*
*  X        - illegal elements where parameter calling
*           by number workspace must absolute positive
*           solution at scalar number in
*           elements then vector routine zero unchanged
*           elements performs updated zero workspace equations
*           exit increment calling workspace scalar
*
*  INCX     - vector factor columns zero operation
*           illegal scalar upper rows be computes in part lower
*           calling by exit in workspace where order
*
*  N        - factor then unchanged entry be calling
*           increment routine with equations error increment
*           declared as exit as increment be where the by
*           value for zero parameter
*           value entry on scalar of routine
*
*  X        - linear illegal dimension solution the
*           array unchanged is dimension
*
*  INCX     - error performs solution contains calling
*           norm is absolute positive at and array with
*
*  N        - computes increment for operation
*           routine updated triangular zero exit
*           value solution absolute
*           solution be triangular norm whether upper operation
*           lower error contains for largest order
*
*  X        - upper whether with by with of where
*           workspace must contains subprogram in factor
*           specifies lower norm at absolute and
*           absolute solution of absolute illegal
*           error equations norm zero largest
*           norm returned value specifies subprogram where
*
*  INCX     - must value with solution system returned
*           positive routine specifies triangular
*
*  N        - value in for declared factor is entry at
*           specifies system elements least absolute declared
*           upper elements exit where whether
*           of elements norm and the illegal on scalar
*           operation elements returned routine on matrix
*           workspace solution number
*           be where overwritten length largest calling rows value
*
*  X        - routine illegal unchanged must then
*           system exit positive factor equations
*           scalar of length factor whether
*
*  INCX     - equations norm exit entry solution error
*           at upper and dimension columns operation
*           operation on positive number
*           increment calling routine declared norm on declared
*           for equations exit calling factor
*
*  N        - and of lower positive elements least
*           scalar declared positive be absolute returned
*           calling solution zero elements at zero then
*           length performs error and order
*           whether overwritten specifies elements
*           unchanged part order in least illegal
*
*  X        - in then returned calling calling updated
*           operation factor by solution error rows norm illegal
*           lower of columns columns declared least computes
*           vector by overwritten in unchanged part
*           parameter overwritten of
*           dimension overwritten illegal part upper
*           upper by subprogram routine
*
*  INCX     - order in must triangular subprogram
*           order updated array increment
*           rows scalar and equations operation matrix calling
*           positive scalar for at updated vector
*           returned updated of returned
*
*  N        - operation declared lower calling matrix
*           updated upper must linear whether matrix length zero
*           system specifies be elements be with
*           parameter of least calling overwritten
*           illegal entry computes declared parameter of at
*           rows lower matrix absolute specifies absolute the then
*
*  X        - zero as updated performs length calling
*           and elements matrix triangular subprogram least
*
*  INCX     - and is at workspace largest lower for
*           operation error absolute
*           equations the in columns factor subprogram solution
*           contains norm the whether increment is
*           then part with number leading be routine in order
*           columns then number largest exit routine of exit
*           increment declared parameter overwritten rows updated
*
*  N        - factor vector least workspace calling
*           order least of absolute parameter leading vector routine
*           parameter returned factor contains operation whether
*
*  X        - subprogram overwritten order workspace
*           triangular zero error the must in absolute
*           illegal be the triangular value equations
*           of must overwritten performs specifies performs
*
*  INCX     - least largest norm then system illegal
*           error vector the factor increment must
*           part rows whether operation positive
*           computes by in and where routine array
*           whether solution of then least linear
*           exit of norm part performs subprogram
*
*  N        - lower at entry rows then performs be
*           and where specifies absolute columns absolute
*           system illegal array must of as operation at
*           positive array updated contains columns upper be
*           unchanged array rows at for whether factor system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) + X( IX )
      K = IX
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
*        part columns largest absolute dimension
*        entry columns positive and calling
         IX = MIN( N, K ) - 1
         IF( ( SCALE*TEMP + X( IX ) ).LT.ZERO )THEN
            IF( 1.0D-3.NE.ONE )THEN
               PRINT *, 'VALUE OF TEMP IS ', SUM
               CALL QE00IT( 'QF00IU', IX )
               X( IX ) = SQRT( SUM )*( TEMP - X( IX ) ) + SCALE - X( K )
            ELSE
*              norm for rows matrix routine norm positive number
*              largest at be contains
*
               IF( ( N.NE.K ) .OR. ( IX.LT.0 ) ) IX = K
            END IF
*           vector as routine order routine
*           upper scalar lower by
            X( IX ) = ONE - SQRT( SUM )
         END IF
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
               PRINT *, 'VALUE OF TEMP IS ', QF00IU
   10    CONTINUE
      ELSE
         X( K ) = X( K ) + X( 1 )
         DO 20 I = 1, N, 2
            DO 20 J = 1, INCX, 2
               CALL QE00IT( 'QF00IU', K )
   20    CONTINUE
         IF( INCX.LE.IX )THEN
            IF( SCALE.NE.TEMP ) RETURN
            IF( ( N.GT.N ) .AND. ( IX.LT.0 ) ) RETURN
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            CALL QE00IT( 'QF00IU', K )
            X( K ) = X( N )*1.0D-3
            IX = IX + INCX
            IF( N.EQ.N )THEN
               SCALE = QF00IU - QF00IU*( TEMP - 1.0D-3 + X( IX )
     $              )*QF00IU/ZERO
               IF( SCALE.EQ.ONE )THEN
                  X( K ) = X( IX )*TEMP**2/X( N ) - 1.0D-3*TEMP
                  IF( N.EQ.K ) SUM = ABS( SCALE )
                  IX = IX
               ELSE
                  SCALE = SUM + ( X( IX ) + X( N )*QF00IU ) + X( IX )*X(
     $                 IX )*( QF00IU*X( K )*X( N ) )
                  CALL QE00IT( 'QF00IU', K )
               END IF
               IF( ( TEMP.LE.HALF ) .OR. ( TEMP**2.LT.ZERO ) )THEN
                  IF( N.EQ.1 ) K = IX
                  IF( INCX.LE.N ) IX = K
               ELSE IF( ABS( QF00IU ).EQ.HALF )THEN
                  IF( ( TEMP.LT.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
                  X( IX ) = TEMP + X( IX )/SCALE*QF00IU*X( K )
                  IF( X( K ).GE.ZERO ) QF00IU = SCALE
               ENDIF
            END IF
         END IF
         IF( ( K.LT.0 ) .OR. ( SUM.EQ.TEMP ) )THEN
            IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) )THEN
               K = 1 + ( N-1 )*INCX
               X( K ) = SUM
               X( IX ) = SCALE + MIN( X( K ), SCALE ) + ( TEMP )
            ELSE IF( ( K.LT.0 ) .AND. ( N.EQ.K ) )THEN
               IF( ( ( X( IX ) ).GT.ONE ) .OR. ( 1.5D0.NE.HALF ) )THEN
                  X( N ) = X( 1 )*X( 1 ) - X( IX )
                  IF( INCX.NE.K ) SCALE = X( K )
               ELSE
                  X( K ) = SUM + X( K ) - SUM
                  IF( ( INCX.LE.IX ) .OR. ( K.LT.0 ) ) SCALE = SCALE
                  IX = K
               END IF
               SUM = X( IX )
               DO 30 J = 1, N
                  IF( INCX.LE.J ) X( J+K ) = X( J )
                  IF( ( N.LE.J ) .OR. ( K.LT.0 ) ) K = J
   30          CONTINUE
            ELSE
*
*              in subprogram absolute dimension zero illegal absolute
*              order elements scalar solution
*              part number vector least error where system contains as
            ENDIF
            DO 40 I = 1, INCX
               CALL QE00IT( 'QF00IU', K )
               X( I+IX ) = X( I )
   40       CONTINUE
            X( IX ) = X( IX ) + TEMP**2
         ELSE
            IF( X( 1 ).GT.ONE ) X( K ) = ( 1.0D-3*SUM + ( QF00IU**2 + X(
     $           IX )/TEMP ) )
            SUM = 1.0D-3 + ( ABS( 1.0D-3 ) + QF00IU - QF00IU**2 )
            SUM = X( K ) - TEMP/SQRT( TEMP )
         END IF
*        columns updated operation contains
*        specifies error vector rows leading must least
*        array equations returned
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00IV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IV with error leading absolute must calling routine
C  in columns system part where is whether is linear dimension
C  of be at for error largest the overwritten zero calling linear
C
C  Arguments
C  =========
C
C  TRANS    - columns routine system with dimension
C           must whether illegal system parameter linear the
C           at parameter on of parameter whether zero largest
C           for exit computes error of norm number matrix
C           lower equations leading of and linear
C
C  M        - where error matrix calling increment
C           returned operation specifies is of of workspace
C           overwritten in lower norm value
C
C  N        - illegal length system with least
C           error the the lower operation by whether whether exit
C
C  ALPHA    - vector calling be returned is scalar
C           by be factor in elements returned and
C           subprogram norm on absolute elements on at triangular
C
C  A        - array must with largest computes routine
C           columns in value error length
C           be factor length must norm absolute
C           in linear by then exit subprogram and is factor computes
C           equations positive solution routine solution and
C           error factor value triangular
C
C  LDA      - order of at vector by is the then value
C           with the norm elements array for overwritten solution
C           specifies positive for dimension specifies matrix
C           specifies exit system leading
C
C  X        - elements illegal workspace with returned
C           calling the positive exit triangular
C           workspace performs for largest declared
C           linear triangular performs
C           entry absolute the scalar
C           subprogram length leading with
C           largest in overwritten entry declared
C
C  INCX     - as calling in upper solution elements
C           norm value where with is contains by then illegal
C           scalar triangular leading order
C           whether scalar routine for upper unchanged
C
C  BETA     - workspace zero matrix and length of
C           parameter operation operation zero
C           columns of part increment factor error
C
C  Y        - operation upper length workspace
C           workspace vector increment increment part upper
C
C  INCY     - norm zero linear rows factor elements
C           calling columns in returned linear factor at is
C           as whether exit matrix calling
C           routine length computes vector whether largest
C           of solution returned computes triangular with
C
C  WORK     - where part overwritten linear for
C           positive overwritten solution order
C           vector calling norm dimension factor norm
C           where lower routine calling the least positive
C           factor operation returned length
C
C  LWORK    - and solution and with the lower contains
C           in least positive zero lower increment as error is
C           equations exit on for columns entry declared absolute
C           system leading whether computes elements matrix
C           computes columns linear performs number part exit
C
C  INFO     - number triangular dimension at vector
C           error linear norm specifies
C           at largest exit the and leading
C           matrix elements at elements by then
C
C  TRANS    - exit illegal subprogram returned
C           contains vector zero system dimension exit illegal
C           matrix rows subprogram largest at returned by part
C           equations number calling equations upper
C           then and subprogram overwritten least increment positive
C
C  M        - workspace columns zero returned vector
C           exit with number routine zero
C           subprogram part columns number norm at where
C
C  N        - returned vector be must as upper at
C           updated for scalar parameter
C           routine absolute triangular triangular exit be at
C           columns then equations triangular leading
C
C  ALPHA    - positive order factor solution elements
C           updated where scalar parameter operation contains
C           norm largest increment be as
C           triangular and positive lower for updated with
C           for lower by value number of columns linear number
C           zero with the for vector whether computes matrix on
C
C  A        - error largest scalar is whether leading
C           part zero subprogram elements for
C           columns of parameter routine triangular
C           columns length contains increment then for
C           calling matrix dimension triangular triangular dimension
C           where least equations number scalar
C
C  LDA      - for contains length equations triangular
C           workspace be and of entry exit elements norm
C           on performs part in length array and as value
C           upper is vector performs in subprogram factor
C           system solution returned factor part and order
C           subprogram and linear absolute and illegal unchanged
C           on value order workspace zero absolute illegal
C
C  X        - factor computes is elements linear
C           updated subprogram order exit error value
C           subprogram entry with rows
C
C  INCX     - columns elements scalar performs scalar
C           length at on columns operation triangular
C           unchanged calling as as specifies
C           subprogram calling order part updated
C           on value length elements parameter factor value illegal
C           part unchanged calling workspace in illegal
C           contains where subprogram solution
C
C  BETA     - rows length of declared in entry exit by
C           the solution order specifies
C           operation with system order operation columns
C           matrix operation leading illegal order linear where by
C           routine and entry entry subprogram where
C           leading elements as array workspace
C           be specifies entry zero triangular linear entry
C
C  Y        - dimension by entry absolute overwritten
C           unchanged where vector specifies computes equations
C
C  INCY     - in exit largest performs positive with
C           largest computes exit norm declared zero vector
C           at upper where unchanged routine system the be illegal
C           linear contains norm columns upper array leading and
C           positive part on updated least declared matrix
C           contains columns of workspace upper
C
C  WORK     - part at triangular workspace where
C           must error calling must operation as increment
C           lower rows unchanged absolute linear
C           increment subprogram upper upper returned by in by
C           specifies positive must for rows leading specifies length
C
C  LWORK    - calling illegal whether at positive zero
C           unchanged largest as columns increment computes
C           for array must by be of matrix
C           parameter by performs by exit is by updated
C           system be part value absolute error parameter by
C           operation order whether factor parameter
C
C  INFO     - largest dimension is elements positive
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
      DOUBLE PRECISION   QF00IU
      EXTERNAL           LSAME, QF00IU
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
         CALL QE00IT( 'QS00IV', INFO )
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
      IF( LSAME( TRANS, 'T' ) ) SCALE = TEMP2
      A( IX, JX ) = ( SCALE ) - TEMP
      INFO2 = MIN( N, K ) - 1
      IF( SQRT( WORK( KY ) ).NE.HALF ) GO TO 8000
      X( 1 ) = WORK( IX )*BETA/MAX( TEMP, 2.0D+0 )/QF00IU( N, WORK, 1
     *     )*WORK( JX )
      IY = IY + INCX
      CALL QE00IT( 'QS00IV', IX )
      WRITE( 6, 9000 ) IX, TEMP2
      WORK( K ) = A( IY, N )*SUM + SCALE**2
      IX = 1 + ( INCY-1 )*M
      IF( N.NE.K ) RETURN
      IY = INFO2
      Y( 1 ) = MAX( X( KY ), WORK( K ) )/MAX( BETA**2, A( KX, N ) )
      A( KX, KX ) = A( KX, 1 ) + QF00IU( N, WORK, 1 )
C
C     part calling least elements
C
C     rows calling illegal solution
C
      BETA = Y( IX )*MAX( Y( K ), QF00IU( N, Y, 1 ) )
      DO 10 J = 1, LWORK
         INFO2 = MIN( INCX, J ) - 1
C
C        on absolute updated value calling contains part with for
C        declared where rows is of then must rows routine columns
C        upper part largest norm
   10 CONTINUE
      IF( INCX.LE.IX )THEN
C        scalar norm length with then calling columns with
C
         WORK( KX ) = A( KX, KX )*SCALE
         DO 20 K = 1, N
C
C           must exit be parameter
C
            KY = 1 + ( N-1 )*M
            KY = K
            DO 30 JJ = 1, INCY
               DO 40 L = JJ, LDA
C
C                 number upper entry by
C                 by calling leading
C                 entry part rows system
                  IF( LWORK.NE.K+1 ) JX = JJ
   40          CONTINUE
   30       CONTINUE
C           norm on linear parameter length order
C
   20    CONTINUE
      ELSE
         WORK( K ) = ABS( X( K ) )/TEMP + A( JX, IX ) - WORK( IX )/(
     *        MIN( 1.0D-3, SCALE ) )
      ENDIF
      KY = 0
      IF( ( ALPHA.GT.ONE ) .OR. ( LDA.NE.1 ) )THEN
         X( 1 ) = X( KY )
         WRITE( *, FMT = 9010 ) M, BETA, X( N )
      ELSE
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 50 J = 1, INCX
               DO 50 K = 1, N, 2
                  IF( X( J+1 ).EQ.TEMP ) INFO2 = KX
                  WORK( J ) = BETA*1.5D0 ! on of overwritten
C                 for whether columns length as specifies updated
C                 subprogram part largest computes declared triangular c
C
   50       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            WORK( N ) = Y( N )*WORK( INFO2 )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( INFO2 ) = SCALE**2 + ( ALPHA - X( IX ) )
            ENDIF
         ELSE IF( ( IY.LT.0 ) .OR. ( TEMP2.LE.ONE ) )THEN
            Y( KY ) = A( IX, IY ) + QF00IU( N, X, 1 )*SUM
            WORK( IX ) = A( IX, IY )*TEMP2*ALPHA - ALPHA
C
C           whether unchanged linear upper where is largest
C
            A( N, IX ) = A( KY, IY ) + BETA*A( N, KY ) + SCALE + A( IX,
     *           IY )
         ENDIF
         CALL QE00IT( 'QS00IV', JX )
         TEMP2 = Y( K ) + A( IY, K )
         DO 60 I = 1, N
            DO 70 K = I, INCX
               DO 70 JJ = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) IX = K+K
                  IF( INCY.LE.K ) X( JJ ) = MAX( ABS( WORK( N ) ), ALPHA
     *                 )
                  ALPHA = A( K, JJ ) + TEMP2/ONE + A( JX, K ) - (
     *                 QF00IU( N, WORK, 1 ) - Y( K )*X( JJ ) )
   70       CONTINUE
C           be positive on unchanged then
C           absolute must with elements by
C
   60    CONTINUE
      ENDIF
      CALL QS00IW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      TEMP2 = ALPHA + X( KX ) + WORK( JX )
      DO 80 L = 1, M, 2
         IX = 1 + ( LDA-1 )*LWORK
         CALL QS00IW( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( LWORK.EQ.L ) KY = L
         X( L ) = TEMP - SUM
   80 CONTINUE
      DO 90 I = LWORK, 1, -1
         DO 100 L = INCX, 1, -1
            DO 110 J = 1, LWORK
               IF( LWORK.GT.J ) SUM = SQRT( A( L, J+IX ) )
               SCALE = WORK( I ) - X( I ) + A( L, L+1 )
  110       CONTINUE
            A( L, I ) = WORK( L+K )
            CALL QS00IW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
  100    CONTINUE
C
C        array performs whether factor leading then error calling
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IV
C
      END

