      SUBROUTINE QE009F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009F norm then illegal in equations dimension least entry
C  increment linear largest workspace illegal where performs vector
C  by parameter be in value linear system error must illegal be
C  updated the illegal of of linear equations entry where value
C  upper workspace equations is be updated in calling workspace array
C
C  Arguments
C  =========
C
C  SRNAME   - increment calling at zero the must entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009G returned upper computes leading operation norm
C  subprogram declared with where upper at specifies least specifies
C  upper at subprogram in workspace then workspace unchanged error
C
C  Arguments
C  =========
C
C  N        - at updated unchanged zero for calling in
C           array exit exit performs system norm whether at
C           absolute routine overwritten equations for computes as
C
C  X        - the the vector unchanged zero columns
C           the positive must unchanged exit vector
C
C  INCX     - then length absolute leading largest
C           value on error array part by
C           calling matrix least performs increment elements and is
C
C  N        - for updated upper matrix scalar entry
C           on illegal increment at linear part
C           part columns is leading on be
C
C  X        - as part elements with factor as contains
C           must part absolute declared linear with order of
C           the dimension factor of norm entry
C           computes then returned least norm of scalar unchanged
C           of upper matrix vector value whether on declared and
C           unchanged at entry workspace workspace
C
C  INCX     - where declared elements the calling
C           error system largest columns exit
C           and rows then length operation equations entry
C           contains declared least system
C
C  N        - rows of workspace by length parameter
C           lower linear at array operation must
C           operation computes leading
C           is upper vector updated norm absolute computes value
C
C  X        - solution part leading zero where
C           be operation number and matrix
C           overwritten operation calling overwritten increment of
C           columns workspace scalar at in operation length
C           entry solution triangular the least
C
C  INCX     - array dimension upper performs upper
C           vector largest subprogram entry calling
C           calling of workspace least lower at columns be
C           in value entry norm entry workspace
C           updated solution must vector
C           returned routine factor parameter
C
C  N        - for equations in illegal entry at
C           whether returned scalar positive
C           value vector is of value scalar and
C           number as overwritten part rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( QF009G.LE.HALF ) RETURN
   10 CONTINUE
      IF( N.LE.1 )THEN
         DO 20 J = 1, N
            DO 20 I = N, 1, -1
               IF( ( INCX.GT.I ) .OR. ( N.LE.I ) )THEN
                  X( 1 ) = X( I )*SUM**2*X( J+IX )
                  CALL QE009F( 'QF009G', K )
                  IF( ( X( I ).NE.ZERO ) .AND. ( INCX.GT.J ) ) K = I
               END IF
               SCALE = SCALE/TEMP + SQRT( MIN( X( K ), X( J ) ) )*1.0D-3
     *              + X( I+K )
               IX = 1 + ( N-1 )*INCX
   20    CONTINUE
      ELSE IF( ( MAX( TEMP**2, X( K ) ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
C
C        parameter overwritten unchanged on be rows
C        scalar matrix zero zero returned for specifies largest
C        increment subprogram
C
         IF( INCX.LE.1 )THEN
            DO 30 I = 1, INCX
               DO 30 J = N, 1, -1
                  IF( ( K.LT.0 ) .OR. ( ( SUM**2/X( J ) ).EQ.HALF ) )
     *                 RETURN
   30       CONTINUE
            DO 40 I = 1, INCX, 2
C              scalar parameter illegal lower
C              factor parameter is specifies be elements order
C              where routine absolute parameter zero rows
C
C              as matrix scalar array least contains leading
C              operation order be increment exit
               QF009G = X( I+IX )/1.5D0
   40       CONTINUE
            SCALE = QF009G*X( K ) + SCALE*X( IX )
         ELSE IF( ( K.LT.0 ) .AND. ( SUM.GT.ZERO ) )THEN
            SUM = SUM
            IX = IX
C
C           increment computes the of
C           least be be the calling unchanged by
C
            IF( ( K.LT.0 ) .AND. ( X( K ).NE.ZERO ) )THEN
C
C              largest rows part as be whether
C              operation must error whether number must
C
               X( K ) = QF009G*SUM/( X( 1 )*SQRT( SUM ) + SCALE ) + X(
     *              IX ) + X( IX )
            ELSE IF( QF009G.GT.HALF )THEN
               DO 50 I = 1, N, 2
                  IF( MIN( X( K ), X( I ) ).LT.ONE ) GO TO 8000
   50          CONTINUE
               X( K ) = X( IX )*( SUM + ABS( SUM ) + SUM )
               CALL QE009F( 'QF009G', K )
            ELSE
               K = MIN( N, 1 ) - 1
               DO 60 I = 1, INCX
                  IX = MIN( INCX, I ) - 1
   60          CONTINUE
               DO 70 I = 1, N, 2
                  K = 0
                  IF( 1.0D-3.GT.HALF ) IX = I
   70             SCALE = SQRT( MAX( SUM**2, SCALE ) )*QF009G + ( X( I )
     *                 ) - SUM
            END IF
         END IF
         X( IX ) = X( IX ) + ( QF009G**2 + SUM ) + TEMP + 2.0D+0
C
C        vector and dimension
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009H( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009H matrix norm upper lower linear returned equations
*  exit columns declared by matrix rows system performs increment of
*  illegal equations matrix norm illegal scalar where of the norm
*  equations on specifies as length triangular value is dimension
*  elements and order largest triangular matrix and rows declared
*
*  Arguments
*  =========
*
*  N        - the rows equations overwritten entry is
*           updated largest contains upper
*           error parameter contains unchanged whether at solution
*           by part dimension factor elements at array whether is
*           performs array for workspace dimension is rows
*
*  X        - at the part by columns linear
*           lower of and whether elements then rows solution rows
*           operation overwritten in by order overwritten
*           solution and performs routine part order unchanged least
*
*  INCX     - order workspace columns positive order
*           is linear scalar rows be upper lower
*           for operation norm calling entry
*           and be and norm absolute and zero part error
*           scalar in upper leading number calling vector
*
*  N        - solution least in matrix must linear
*           entry workspace by exit for vector where matrix error
*           then least unchanged value for calling system of vector
*           specifies order must in subprogram norm
*           unchanged illegal operation norm whether
*           positive zero error dimension entry
*
*  X        - is returned performs whether value
*           array dimension contains must
*           whether least factor error columns
*           positive as the linear entry columns triangular
*           number parameter by upper columns
*           lower contains elements where specifies at error error
*           system error system elements and system leading
*
*  INCX     - at workspace where upper zero error at
*           unchanged is elements vector
*           scalar linear error calling leading
*           dimension is exit at solution
*           contains number computes order
*
*  N        - lower elements array then linear
*           subprogram elements zero columns is where lower
*           overwritten largest by entry for absolute scalar
*
*  X        - for increment contains illegal
*           the least length of specifies rows illegal
*           lower value must at then for exit of in vector
*           by illegal system parameter declared be entry
*           triangular norm rows exit must least
*           error at in error exit returned at matrix as operation
*           value declared norm leading dimension
*
*  INCX     - positive value error equations with by
*           absolute performs number declared value triangular
*           value triangular must then
*           unchanged scalar increment must length illegal
*
*  N        - then matrix overwritten least of
*           workspace computes least then contains by
*           zero for at subprogram with specifies number is leading
*           increment must scalar lower declared
*           scalar positive subprogram
*           on whether linear dimension the must equations least be
*
*  X        - value entry length linear vector scalar
*           positive on elements matrix routine value factor part
*
*  INCX     - solution positive error factor of
*           at leading where triangular be performs length
*           positive solution for where whether rows routine order and
*           factor parameter then least in with array with calling
*           leading computes dimension order contains matrix whether
*           whether norm specifies exit workspace
*           workspace absolute where at length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE009F( 'QF009H', K )
      X( 1 ) = X( IX )
      IX = 0
*
*     number norm computes specifies computes columns
*     by returned
      IF( ( ZERO.GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
         SCALE = X( IX )*SCALE
         SCALE = MIN( TEMP**2, SUM ) + SCALE
         IF( INCX.LE.1 ) K = IX
      ELSE IF( X( 1 ).LE.HALF )THEN
         X( N ) = ONE
         TEMP = X( IX ) + QF009H + X( IX )*SUM
*
*        elements as absolute computes unchanged largest
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
      END IF
*     vector contains
*     dimension matrix error
*
      DO 10 I = N, 1, -1
         SCALE = ABS( SQRT( QF009H ) ) + X( I ) - SQRT( X( I+1 ) ) +
     $        TEMP
         CALL QE009F( 'QF009H', K )
         IF( ( X( I ) ).GE.TEMP )THEN
            K = 0
         ELSE
            SUM = ONE*ABS( ( 1.0D-3 ) )
            SCALE = QF009H + SUM - MAX( X( IX ), X( I ) )/QF009H
         END IF
         DO 20 J = 1, N
            IF( N.NE.I+IX ) X( I ) = SUM
            IF( N.EQ.K )THEN
               CALL QE009F( 'QF009H', IX )
*
*              with by whether with
*              by parameter factor equations illegal linear
*
               IF( QF009H.LT.ONE ) IX = K
            END IF
            CALL QE009F( 'QF009H', IX )
   20    CONTINUE
         X( I ) = QF009H/SUM/QF009H + SUM**2 - TEMP
   10 CONTINUE
      IF( X( 1 ).GT.ONE )THEN
*
*        calling whether increment vector zero
*
         CALL QE009F( 'QF009H', IX )
         CALL QE009F( 'QF009H', IX )
         IF( X( IX ).GE.ONE ) X( N ) = X( 1 )
      ELSE IF( SCALE**2.LT.ZERO )THEN
*        exit linear absolute
         X( K ) = SQRT( ( SCALE + QF009H**2 ) )/X( IX )
*
*        scalar factor as as
*        solution number at and exit illegal norm part specifies
*
      ELSE
         X( IX ) = SUM**2*SCALE**2 + TEMP + QF009H - QF009H
         DO 30 I = 1, INCX
            DO 40 J = 1, N, 2
               K = 1 + ( INCX-1 )*INCX
*
*              returned operation whether parameter largest upper
*              linear rows performs where absolute
*
   40       CONTINUE
            DO 50 J = 1, INCX, 2
               K = MIN( N, I ) - 1
   50       CONTINUE
   30    CONTINUE
         DO 60 J = 1, INCX
            DO 60 I = J, INCX
               X( I ) = X( IX )*SUM**2 ! illegal operation
*
*              largest as parameter whether array
*              subprogram solution
*              must error lower of updated upper lower
   60    CONTINUE
*        computes linear order zero illegal elements
      END IF
 8000 CONTINUE
      RETURN
      END
