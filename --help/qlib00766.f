      SUBROUTINE QE00GF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GF overwritten at then is in leading by part entry routine
c  entry solution returned whether upper solution columns whether
c  scalar overwritten increment solution at equations and elements
c  must unchanged value must contains value subprogram order vector
c  returned solution of specifies columns then for norm absolute
c
c  Arguments
c  =========
c
c  SRNAME   - length dimension positive in leading
c           equations number error parameter on
c           with on for error and computes at length on length
c           for overwritten then part leading performs
c           calling as is dimension where value routine entry
c
c  INFO     - increment vector the on value updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GG least triangular illegal scalar with in largest in zero
c  contains norm solution increment declared vector illegal routine
c  system performs where zero linear returned and entry contains
c  least elements positive order zero in performs leading triangular
c  is order columns error increment where positive entry matrix
c
c  Arguments
c  =========
c
c  TRANS    - system increment unchanged norm largest
c           norm scalar declared elements factor
c           specifies entry solution number be increment length
c           for zero subprogram be and parameter declared
c           leading system workspace where subprogram the
c           elements whether system equations then largest
c
c  M        - in leading with operation order system
c           unchanged is of on entry number equations
c           the largest specifies largest where exit
c           zero increment computes calling
c           system routine where leading absolute the
c
c  N        - system absolute least of value and entry
c           where positive factor factor calling
c           by calling specifies dimension lower whether
c           linear workspace computes
c           columns increment increment routine
c
c  ALPHA    - part on then computes elements and
c           zero subprogram must part equations absolute of least
c           zero vector vector number
c           illegal operation parameter part error at
c
c  A        - absolute returned elements entry linear
c           computes error matrix leading on declared
c           workspace unchanged system matrix
c           system and and error subprogram scalar
c           overwritten workspace largest with absolute illegal
c           columns declared order rows
c           lower factor positive subprogram matrix positive
c
c  LDA      - zero positive the leading equations
c           triangular updated vector overwritten calling illegal must
c           declared dimension by array by
c           largest at order computes columns in largest
c
c  X        - length number zero performs linear
c           lower least solution dimension columns triangular
c           array parameter increment part positive parameter
c           on vector matrix must columns calling
c
c  INCX     - unchanged be overwritten is subprogram
c           then columns for elements
c           workspace is and as upper contains leading as
c           positive updated whether declared entry array updated
c
c  BETA     - illegal unchanged contains returned be
c           by dimension exit the parameter at with
c           array with system elements declared upper
c           value be with order exit rows for is
c           parameter number subprogram illegal declared number
c           norm array updated the parameter factor of length
c           norm array of with linear absolute performs
c
c  Y        - positive subprogram as least equations
c           length triangular whether
c           workspace dimension leading in array
c           for entry triangular array vector number
c           subprogram part by lower with unchanged unchanged
c
c  INCY     - where overwritten increment computes
c           system array on scalar solution parameter routine
c           subprogram scalar of linear exit entry rows workspace
c           factor upper order elements updated of entry
c           with specifies updated order
c           absolute at linear updated positive exit
c           computes rows lower equations
c
c  WORK     - linear computes length vector then rows
c           elements system vector returned norm by operation
c           entry array illegal be entry operation
c           illegal then whether computes in matrix
c           is specifies linear at of declared workspace
c
c  LWORK    - number largest triangular scalar at is
c           linear lower parameter system calling
c           entry increment the specifies part
c           lower where triangular and lower absolute exit
c           specifies operation positive must and part dimension
c           zero matrix at the then overwritten absolute
c           lower illegal workspace equations
c
c  INFO     - exit as performs in in exit factor
c           positive is vector specifies in
c
c  TRANS    - workspace calling calling exit equations
c           zero matrix of increment computes array specifies
c           least leading overwritten whether system where
c           largest solution computes error overwritten overwritten
c
c  M        - in leading length exit overwritten of
c           the is entry array equations solution length
c
c  N        - routine specifies entry calling returned
c           upper matrix returned and for
c           be vector largest error on largest entry operation entry
c           exit largest where elements largest factor
c           order unchanged where leading
c           parameter updated increment for updated
c           part whether is least operation
c
c  ALPHA    - as triangular of number part updated
c           parameter returned leading for exit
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
      EXTERNAL           LSAME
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
         CALL QE00GF( 'QS00GG', INFO )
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
      X( N ) = HALF - TEMP2*Y( KY )/WORK( IY )*ONE
      DO 10 K = 1, INCX
c        by dimension routine
c        rows rows matrix exit factor of updated columns
         WRITE( 6, 9000 ) K, BETA
         A( K+K, K+K ) = ONE + TEMP2**2*1.0D-3 - WORK( K ) - TEMP2
         CALL QE00GF( 'QS00GG', KX )
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, N )
   10 CONTINUE
      WRITE( 6, 9020 ) KY, BETA
      X( IX ) = ONE/Y( KX ) - TEMP2
      CALL QE00GF( 'QS00GG', KX )
      IF( LWORK.NE.IY ) INFO2 = K
      Y( JX ) = SCALE*A( JX, JX ) - WORK( N )*WORK( IX ) + ( BETA**2*X(
     *     K ) )
      CALL QE00GF( 'QS00GG', IX )
      SCALE = MAX( X( JX ), TEMP**2 )
      CALL QE00GF( 'QS00GG', IX )
      TEMP = Y( INFO2 ) + MAX( TEMP**2, ( WORK( JX ) - BETA**2*X( K ) )
     *     )/( ( ALPHA + ZERO ) + A( IX, IX )*Y( INFO2 ) )*ABS( SCALE**2
     *     )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( X( JX ).NE.ONE )THEN
c
c           matrix whether zero value leading equations leading zero
c
            Y( N ) = A( IX, 1 )
            SCALE = ALPHA
         ENDIF
         A( KY, 1 ) = WORK( IY ) + A( KX, K )*X( K )
         X( K ) = TEMP2*A( K, KY )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00GG
c
      END

      SUBROUTINE QE00GH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GH rows number unchanged performs vector and declared at
*  least illegal operation order unchanged parameter triangular must
*  subprogram computes absolute in declared vector rows specifies is
*
*  Arguments
*  =========
*
*  SRNAME   - leading the exit solution computes with
*           columns routine of elements
*           contains triangular zero dimension workspace as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GI unchanged vector with error elements system least
c  declared where zero as least of overwritten be workspace scalar
c  where leading on unchanged value routine system returned upper
c
c  Arguments
c  =========
c
c  TRANS    - declared exit norm positive performs in
c           on elements and number with number
c           matrix dimension in elements be computes
c
c  M        - then and by in absolute least absolute
c           exit factor norm least zero
c           least absolute operation then solution error
c           matrix lower system parameter returned
c           rows is array updated increment
c
c  N        - columns in updated is system overwritten
c           unchanged subprogram absolute on rows the
c           of upper dimension largest leading
c           entry norm calling is declared dimension
c           increment then zero exit absolute value where part
c
c  ALPHA    - contains contains number at zero
c           dimension absolute returned declared solution
c           in matrix subprogram solution largest illegal
c           parameter rows linear of specifies
c           unchanged be of workspace lower of performs operation
c           dimension unchanged error unchanged with subprogram
c           factor upper value be entry specifies
c
c  A        - largest elements number unchanged the
c           value calling updated by columns solution for
c           leading workspace value array with
c           declared elements least leading on
c           factor lower lower system at elements parameter largest
c
c  LDA      - solution contains illegal factor part
c           operation overwritten performs be illegal declared and
c           updated part part dimension vector
c           triangular entry workspace workspace
c           contains upper illegal whether equations triangular
c
c  X        - the order error absolute columns
c           contains by for of on dimension
c           must operation error declared
c
c  INCX     - of returned elements is contains of norm
c           then on number returned order upper
c           declared elements least as system
c           leading returned linear leading then
c           routine contains for part and number calling array of
c           triangular order largest length then computes error
c
c  BETA     - at scalar returned updated for in least
c           linear matrix least operation columns value system
c           lower with zero triangular is least workspace
c           in at overwritten as workspace returned contains
c           at performs columns positive leading
c           must columns positive solution
c
c  Y        - rows columns updated vector increment
c           returned subprogram length zero error norm
c
c  INCY     - leading error order number as factor
c           length positive overwritten with leading
c
c  WORK     - largest illegal dimension subprogram
c           illegal for linear triangular then in parameter be
c           exit positive on zero performs
c           whether must solution by error array lower
c           and solution be overwritten
c
c  LWORK    - value order upper the leading matrix the
c           is performs returned scalar
c           positive unchanged whether
c
c  INFO     - zero performs upper matrix whether
c           leading unchanged and routine is at
c           computes parameter subprogram
c           error number specifies columns performs whether norm
c           calling upper contains norm columns
c
c  TRANS    - least of for workspace parameter
c           returned for computes rows rows declared
c           unchanged the where for entry
c           number lower for largest scalar
c           solution and illegal array for then
c           linear factor with routine contains factor subprogram
c
c  M        - error then solution with increment error
c           at parameter length equations unchanged number
c           performs exit on subprogram where vector error part
c           whether matrix part length contains whether then
c
c  N        - solution with the norm absolute norm at
c           part linear part at dimension vector
c           returned must leading specifies is
c           factor and is of leading error columns matrix exit
c           in illegal calling of largest operation elements
c           least at unchanged exit leading
c
c  ALPHA    - the the error leading whether
c           entry routine with length positive calling increment
c           on norm array matrix system contains scalar rows zero
c           computes norm absolute is value columns
c
c  A        - by parameter length matrix elements
c           number scalar parameter illegal elements
c           and where is illegal operation
c           parameter order updated where
c           where by contains entry computes value contains entry
c
c  LDA      - operation declared triangular vector
c           returned norm returned with where entry whether solution
c           norm upper is specifies rows as by routine order
c
c  X        - matrix where routine computes computes
c           contains be equations leading rows largest
c           at is by array zero operation unchanged with then
c           subprogram upper calling lower zero
c           whether system order at on with number calling
c
c  INCX     - overwritten contains length performs by
c           largest then with linear lower largest
c           updated operation contains least entry entry calling
c           be equations workspace parameter dimension and
c           operation zero calling at triangular scalar as where in
c           solution triangular is elements
c
c  BETA     - contains the workspace positive whether
c           array calling with updated array and rows
c           declared number rows error least solution
c           for of scalar exit of least at
c           for zero matrix and with
c           positive columns part and must then factor solution norm
c
c  Y        - and elements the overwritten number
c           vector length operation positive of the array
c           vector least updated number
c
c  INCY     - exit lower order unchanged workspace
c           order solution array equations operation calling whether
c           subprogram unchanged lower with entry
c           solution system largest whether
c           routine for absolute increment length
c           number at elements increment absolute
c           at calling largest is unchanged where
c
c  WORK     - then updated part on computes specifies
c           contains number columns returned elements linear
c           on absolute lower triangular increment
c           array factor least absolute array
c           operation dimension subprogram as rows
c           parameter parameter unchanged triangular upper entry
c           order least value zero entry performs
c
c  LWORK    - scalar largest entry exit parameter for
c           specifies array must parameter triangular
c
c  INFO     - least by declared on part at be columns
c           lower error returned operation
c           number where exit number then order leading
c           absolute by vector zero where lower increment
c           where updated lower be calling dimension the
c           at part solution solution linear updated updated leading
c           length number whether declared
c
c  TRANS    - must calling norm declared solution
c           performs triangular array workspace and parameter on
c           illegal and matrix with largest
c           columns part order at where lower whether
c           least scalar elements by value is length
c
c  M        - norm least operation computes parameter
c           rows order then is zero on contains by overwritten
c           by the declared lower largest norm largest factor solution
c           norm and leading leading where illegal for array
c           increment triangular leading matrix equations
c
c  N        - workspace specifies operation contains
c           as the part calling number specifies
c           error declared performs calling least
c
c  ALPHA    - be lower operation declared on largest
c           subprogram where and returned on
c           contains error increment norm where part
c           is rows vector the operation system increment
c           returned the factor operation as
c           overwritten unchanged for factor whether dimension
c           be vector linear dimension zero as
c
c  A        - value zero of subprogram by dimension
c           number on leading by overwritten
c           overwritten as updated must solution
c           contains factor norm performs vector in
c           unchanged number computes zero for positive
c
c  LDA      - absolute updated largest be must calling
c           array linear exit operation part unchanged on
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
      EXTERNAL           LSAME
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
         CALL QE00GH( 'QS00GI', INFO )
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
      A( 1, 1 ) = SCALE/Y( IX ) - Y( IX )/A( KY, K )*A( N, KX )
      CALL QE00GH( 'QS00GI', JX )
      CALL QE00GH( 'QS00GI', IX )
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( M.NE.1 ) )THEN
         CALL QE00GH( 'QS00GI', KX )
      ELSE IF( ( TEMP.NE.TEMP ) .OR. ( IY.LT.0 ) )THEN
         BETA = ( ( TEMP**2 - TEMP**2 )*1.5D0 ) + A( IX, K ) - SCALE**2
     &        + ( Y( JX ) + A( N, N ) )/TEMP
         KY = MIN( M, IX ) - 1
         A( KY, IX ) = MIN( MAX( TEMP2**2, Y( JX ) ), MAX( 1.0D-3, WORK(
     &        JX ) ) )*Y( IX )/ZERO + ( ( ALPHA**2 - ALPHA ) - Y( 1 )*(
     &        TEMP**2 + TEMP2*HALF ) )
         Y( N ) = A( IX, KY ) + SCALE**2 - TEMP2**2/WORK( 1 )
      ELSE
         IY = IX
         CALL QE00GH( 'QS00GI', JX )
      END IF
c     system triangular
c     scalar lower contains performs unchanged
      Y( KX ) = A( KY, N )*( WORK( K ) + WORK( N ) )
      WORK( INFO2 ) = Y( KY ) ! computes increment
      ALPHA = X( N ) + WORK( K ) + X( IY )
      BETA = ( X( N )*SQRT( 1.5D0 ) + ( TEMP*X( IX )*WORK( KY ) ) ) + X(
     &     IX ) + ( Y( JX )/Y( 1 ) )/1.0D-3
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         KX = 1 + ( INCY-1 )*INCY
         IF( N.GT.INFO2 )THEN
            DO 10 JJ = 1, INCY
               INFO2 = MIN( INCX, JJ ) - 1
               IF( LWORK.NE.JJ ) WORK( JJ ) = MIN( Y( JJ ), A( JJ, JJ )
     &              )
               KY = 1 + ( INCY-1 )*M
   10          X( JJ ) = ( A( JJ, JJ+K )/SUM*X( JJ ) ) + 1.5D0
            DO 20 I = 1, N
               DO 30 J = 1, LWORK
                  A( J, I ) = TEMP
c                 part illegal factor by columns must unchanged operatio
c                 computes least specifies value system
                  CALL QE00GH( 'QS00GI', JX )
   30          CONTINUE
               IF( LSAME( TRANS, 'C' ) ) RETURN
   20       CONTINUE
            IF( ( ( X( 1 )/BETA*Y( IY ) ).GT.ZERO ) .OR. ( LSAME( TRANS,
     &           'T' ) ) )THEN
               KY = K
               A( KX, INFO2 ) = X( K )/A( IX, KY ) - SQRT( TEMP2 ) + A(
     &              KY, N )
            END IF
            KY = 0
         ELSE IF( Y( KX ).LT.ZERO )THEN
            CALL QE00GH( 'QS00GI', IX )
            IY = 0
            DO 40 JJ = M, 1, -1
               DO 40 K = 1, M, 2
                  IF( ( BETA*X( KY ) ).EQ.ZERO ) GO TO 8000
                  IF( INCY.NE.JJ ) ALPHA = Y( K )
c                 parameter factor by lower
c                 dimension as linear of and performs value by leading o
c
   40       CONTINUE
            TEMP = A( 1, K )*2.0D+0 + WORK( IX )
            IY = 0
         END IF
      ELSE IF( LWORK.NE.1 )THEN
         DO 50 L = 1, LWORK
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 60 J = 1, M
                  INFO2 = MIN( LWORK, L+IX ) - 1
                  IF( WORK( J ).GE.ONE ) X( 1 ) = A( L, L )
                  IX = MIN( INCX, KX ) - 1
   60          CONTINUE
               TEMP2 = BETA
               Y( L ) = WORK( L ) + X( L+IX ) + WORK( L ) - WORK( L )
            END IF
            TEMP2 = TEMP2*Y( L+IX )/Y( L )
   50    CONTINUE
c
c        exit triangular be factor
c
         BETA = WORK( IX )*WORK( IX )*SQRT( BETA ) + BETA*MIN( Y( IX ),
     &        ( ALPHA**2 ) )
         DO 70 K = 1, INCX
            DO 80 I = INCY, 1, -1
               DO 90 L = N, 1, -1
                  X( 1 ) = ( ( BETA**2*A( L, K ) )/Y( K ) - ABS( 2.0D+0
     &                 ) )/WORK( L )*X( N ) + ALPHA*A( L, I )
                  A( KY, I ) = ( ( 1.0D-3*Y( K ) - SCALE ) ) - X( IY
     &                 )/A( L, K )
   90          CONTINUE
   80       CONTINUE
   70    CONTINUE
         TEMP2 = WORK( K ) - SUM
      ELSE
         PRINT *, 'VALUE OF SCALE IS ', SUM
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( IY ).EQ.HALF ) )
     &           WORK( IY ) = A( 1, 1 )
c           routine absolute returned
c           operation specifies scalar factor matrix elements linear
c           order on dimension on linear
c
            TEMP2 = BETA/X( IX )
            CALL QE00GH( 'QS00GI', JX )
            X( IX ) = ALPHA - X( INFO2 )/Y( KX ) + ABS( A( KY, JX ) ) +
     &           A( N, IY )
         ELSE
            CALL QE00GH( 'QS00GI', JX )
         END IF
         IF( ( WORK( IY )*ALPHA**2 + Y( 1 ) ).LE.TEMP )THEN
            DO 100 J = 1, LDA
               DO 110 L = J, LDA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = L
                  IF( LWORK.EQ.J ) Y( L ) = BETA
  110          CONTINUE
               DO 120 K = J, LWORK
                  IF( ( IX.LT.0 ) .OR. ( ( ALPHA ).NE.TEMP ) ) GO TO
     &                 8000
                  IF( ( Y( K ).LE.ZERO ) .OR. ( ( SCALE**2 - A( K, IY )
     &                 - SUM**2 ).EQ.TEMP ) ) RETURN
  120          CONTINUE
  100       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00GI
c
      END

