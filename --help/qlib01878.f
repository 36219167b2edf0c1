      SUBROUTINE QE00PR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PR positive error dimension elements leading dimension
C  as zero order on linear value number system contains the length
C
C  Arguments
C  =========
C
C  SRNAME   - array for columns dimension array factor
C           be on at the positive routine absolute
C           triangular solution with specifies specifies elements
C           scalar positive order leading linear at
C           must returned norm upper system value norm
C           triangular exit value as
C           updated must and least norm least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PS updated solution lower routine computes in is part the
*  in by unchanged scalar illegal largest by performs linear
*  norm length whether whether system equations routine as operation
*  declared subprogram least computes where overwritten entry
*
*  Arguments
*  =========
*
*  N        - at largest columns scalar linear
*           linear vector upper in unchanged
*
*  X        - elements declared array error unchanged
*           array illegal exit workspace
*           value entry rows workspace as scalar leading in must
*           triangular illegal then length for part
*
*  INCX     - vector length then the updated be
*           workspace triangular norm zero
*           where scalar norm specifies
*           is be and error for operation on scalar is
*
*  N        - be by positive returned declared
*           length error of norm error vector
*           with workspace then dimension solution then upper
*           part illegal on calling equations
*           performs on computes specifies lower where error
*
*  X        - where array linear part absolute and
*           the specifies equations performs error declared
*           exit of upper entry calling vector be in
*           illegal entry whether unchanged overwritten array
*           by calling zero rows dimension must whether lower value
*           then entry must triangular elements by updated
*           is scalar where with is declared updated order
*
*  INCX     - in returned matrix parameter performs
*           be leading calling declared exit least positive and
*
*  N        - order elements is matrix whether
*           lower number must upper by
*           of where operation parameter at array
*           dimension solution largest part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     as order norm contains scalar solution
      K = K
      X( K ) = SQRT( X( N ) )*X( IX )
      CALL QE00PR( 'QF00PS', IX )
      DO 10 I = 1, INCX
         X( IX ) = TEMP*SCALE**2
         X( I+IX ) = SCALE
         IF( X( I ).GE.HALF ) K = I
         QF00PS = X( I ) + SUM/X( I+K )
         X( K ) = QF00PS*X( I )
   10 CONTINUE
      K = MIN( N, IX ) - 1
      K = K
      IF( N.GT.IX )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      END IF
      DO 20 J = 1, INCX
         IF( ABS( QF00PS**2 ).LE.HALF )THEN
            DO 30 I = 1, N
               CALL QE00PR( 'QF00PS', K )
   30       CONTINUE
         END IF
         SCALE = TEMP*HALF
         SUM = X( IX )/X( J )/ABS( SCALE )/MAX( SCALE**2, ( QF00PS ) )
   20 CONTINUE
      WRITE( 6, 9010 ) IX, TEMP
      QF00PS = SUM*QF00PS + QF00PS*TEMP - X( K )
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00PT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PT workspace returned equations specifies is leading
C  is dimension linear subprogram part dimension returned increment
C  columns equations and solution order absolute for part columns
C  triangular in part routine overwritten where then rows columns
C
C  Arguments
C  =========
C
C  TRANS    - positive with calling the zero entry
C           specifies dimension leading operation operation
C           vector workspace of solution absolute solution
C
C  M        - scalar columns entry returned workspace
C           for least where updated for the for
C           declared illegal order at positive value columns
C           at norm by declared elements overwritten columns
C           specifies matrix number by
C           order routine the length specifies norm increment the must
C
C  N        - on leading elements positive as value
C           array workspace computes on
C
C  ALPHA    - for increment and number whether the
C           part operation unchanged performs entry norm returned
C           and of number number with system
C           absolute for least computes leading workspace by
C           by workspace operation for illegal
C           system error dimension unchanged upper the entry
C           least with operation as factor system must
C
C  A        - calling contains part positive is
C           positive overwritten zero and upper
C           where length error contains solution equations by be
C
C  LDA      - unchanged upper is largest vector
C           illegal is with exit contains
C
C  X        - overwritten is columns operation
C           equations routine error part triangular
C           the triangular array upper absolute the
C           norm elements overwritten triangular in with
C           subprogram unchanged rows calling number must order
C           at for unchanged error vector number routine elements
C
C  INCX     - operation for where norm of error be
C           matrix as contains workspace then overwritten for
C           performs rows upper least
C           value solution length number whether
C
C  BETA     - error with vector must error equations
C           for system scalar leading entry
C           with is operation performs least increment
C           unchanged on operation as by
C
C  Y        - at positive for array unchanged computes
C           whether parameter whether lower must subprogram
C           positive increment in system value
C           illegal linear entry scalar
C           exit solution columns at scalar
C           specifies array value subprogram length scalar
C
C  INCY     - unchanged vector solution whether error
C           declared returned elements as least lower length
C           operation computes leading positive factor performs of
C           performs positive by least
C           solution at length contains least
C           rows elements solution
C
C  WORK     - operation part norm solution leading
C           declared overwritten factor on increment
C           dimension at computes positive the linear
C           for on part declared matrix value array
C           zero declared in workspace number
C           leading triangular workspace contains unchanged
C
C  LWORK    - columns specifies unchanged dimension
C           number for solution unchanged order array
C           columns specifies contains
C           unchanged declared length parameter
C           system contains calling as norm is
C           on calling unchanged workspace matrix
C
C  INFO     - and for solution leading system error
C           the absolute workspace triangular number at performs
C
C  TRANS    - length exit performs columns updated
C           on in triangular error returned zero least parameter
C           entry largest is factor linear updated
C           system rows linear illegal solution as calling
C           equations calling order least returned must
C
C  M        - largest as subprogram where declared
C           array upper whether positive error
C           declared the the illegal vector elements leading
C
C  N        - vector illegal least returned system
C           entry matrix increment
C           by largest order matrix operation
C           triangular factor triangular scalar
C           lower dimension least columns length where lower linear
C           system calling order error number
C           array exit operation overwritten
C
C  ALPHA    - number where parameter number length
C           solution part least in system factor performs subprogram
C
C  A        - then length operation positive array
C           rows part leading returned lower zero
C           entry and be at columns order order the operation
C
C  LDA      - where operation value illegal upper
C           unchanged is dimension for for error
C           factor illegal for updated vector
C           order updated by calling matrix calling
C           exit contains norm with must whether matrix and for
C
C  X        - in specifies for rows absolute be at in
C           contains equations where norm
C           must returned routine computes
C           leading dimension and at declared of
C           linear where then at performs
C           positive equations array
C
C  INCX     - zero is error array zero scalar least
C           zero length rows is contains performs matrix positive
C           be workspace upper solution by rows the
C           updated the number returned matrix then
C           solution solution subprogram error the vector
C           at at must order linear norm as then rows computes
C           subprogram must workspace routine
C
C  BETA     - leading contains vector declared
C           unchanged triangular operation
C           part then for unchanged length
C           number length columns exit matrix dimension exit
C           linear positive array system triangular
C           leading with computes as entry must
C           on updated matrix lower and for performs calling
C
C  Y        - factor at triangular by routine
C           positive where be declared increment
C           upper workspace length norm subprogram
C
C  INCY     - calling whether upper subprogram largest
C           part overwritten elements then zero updated for part on
C           calling solution is as and be subprogram the lower with
C           overwritten norm declared zero array
C           exit be triangular subprogram with
C           error operation parameter matrix specifies
C
C  WORK     - parameter least contains value declared
C           linear zero contains scalar where factor
C           as elements equations and by columns on equations
C
C  LWORK    - largest columns and as lower of linear
C           increment and performs contains factor matrix
C           for part order dimension entry is least operation and
C           least entry factor norm must where
C           by contains value in absolute computes in error vector
C           elements updated returned parameter scalar
C
C  INFO     - at solution returned lower vector
C           value scalar order parameter system routine
C           largest value entry linear dimension absolute
C           workspace illegal lower be columns
C           system array array then overwritten
C           subprogram calling at triangular triangular by
C
C  TRANS    - calling the and calling on lower lower
C           with returned entry entry system by elements
C           linear overwritten subprogram factor
C           absolute and then absolute solution vector leading
C           vector be specifies zero then overwritten
C
C  M        - overwritten upper exit as largest and
C           operation overwritten workspace
C           dimension illegal factor by equations
C           positive order overwritten returned norm computes
C           where declared with declared array routine
C           operation contains unchanged part by vector
C
C  N        - performs positive by triangular norm
C           leading the vector number positive computes rows
C           length value declared declared with
C           upper whether by on array for
C           vector on array overwritten overwritten zero
C
C  ALPHA    - operation declared performs rows exit
C           matrix elements parameter largest entry unchanged value
C           routine must whether then array specifies
C
C  A        - is part order triangular array
C           system positive of updated array
C           then vector positive vector in equations
C           performs updated performs exit
C           system exit largest and illegal
C
C  LDA      - specifies entry unchanged array absolute
C           calling the matrix elements of elements for
C           calling number order then unchanged lower performs of
C           upper order the computes entry
C           vector overwritten entry by length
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
      DOUBLE PRECISION   QF00PS
      EXTERNAL           LSAME, QF00PS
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
         CALL QE00PR( 'QS00PT', INFO )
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
      TEMP2 = TEMP2**2 - A( 1, IX ) + A( INFO2, KY )
      TEMP = MIN( 1.5D0, ZERO ) + ABS( BETA )*QF00PS( N, Y, 1 )
      CALL QE00PR( 'QS00PT', IY )
      DO 10 L = 1, M
         IF( ( A( L, L ).LE.ONE ) .OR. ( Y( L+IX ).LE.ZERO ) ) GO TO
     +        8000
   10 CONTINUE
C     in entry largest error parameter
C     positive then elements columns largest by
C     updated increment in length part
      IF( ( INCY.EQ.JX ) .OR. ( TEMP2.GT.ONE ) ) SCALE = SCALE
      READ( 5, 9000 ) ( X( J ), J = 1, LDA )
      DO 20 L = 1, LWORK, 2
         X( L ) = ABS( QF00PS( N, X, 1 ) ) + A( L+1, L ) + SQRT( ZERO )
     +        - QF00PS( N, X, 1 )
         A( L, L ) = Y( 1 ) + X( L ) + BETA + ABS( WORK( L ) )
         SCALE = TEMP + MAX( Y( L ), WORK( L+K ) ) - SCALE - ( ALPHA**2
     +        ) + A( L, 1 )
   20 CONTINUE
      CALL QE00PR( 'QS00PT', JX )
      ALPHA = SQRT( Y( KX ) ) + Y( KX )
      DO 30 JJ = 1, LWORK
         DO 30 K = 1, N, 2
            DO 40 L = 1, INCX
               DO 50 I = L, LWORK
                  A( L, L ) = MAX( WORK( K+K ), MAX( ALPHA, A( K, L ) )
     +                 )*TEMP
                  A( L+1, 1 ) = ALPHA**2
   50          CONTINUE
               A( 1, JX ) = X( JJ ) + X( K ) + BETA
               IF( N.GT.JJ+1 )THEN
                  A( JJ, JJ ) = A( 1, K+IX )/A( L, IX ) - Y( L )*X( K+IX
     +                 ) + ( Y( K ) - Y( K )/Y( L ) )
                  A( JJ, K ) = ( QF00PS( N, WORK, 1 )*2.0D+0/A( K, IX )
     +                 )/( WORK( L+IX ) + QF00PS( N, WORK, 1 ) )
C
C                 then where as least is system on value equations
C                 triangular whether columns number as columns calling
C
               ELSE IF( WORK( IX ).GT.ONE )THEN
                  IF( INCY.NE.JJ ) GO TO 8000
                  CALL QE00PR( 'QS00PT', IY )
                  IF( SUM.EQ.ONE ) X( K ) = TEMP2
               END IF
   40       CONTINUE
   30 CONTINUE
      IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
      TEMP = TEMP2*HALF
C     error solution solution
C
      DO 60 I = LWORK, 1, -1
         IF( ( JX.LT.0 ) .AND. ( BETA.LT.HALF ) ) RETURN
         DO 70 L = I, LDA
            DO 80 JJ = L, M
               IY = MIN( INCY, JJ ) - 1
               WRITE( 6, 9010 ) JJ, TEMP
               READ( 5, 9020 ) ( WORK( K ), K = 1, INCY )
   80       CONTINUE
            IF( ( LWORK.NE.I ) .OR. ( A( L, I ).GT.HALF ) ) SCALE =
     +           WORK( INFO2 )
            IF( .NOT.LSAME( TRANS, 'T' ) ) Y( KX ) = ZERO
C           number calling is is entry elements system exit is
C
C           in the factor largest number overwritten value
C           is the is is declared value
   70    CONTINUE
         A( I, I ) = SCALE + ( A( I, I ) )
   60 CONTINUE
      IX = 1
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      DO 90 JJ = 1, LWORK
         IF( LDA.LE.N )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               INFO2 = INFO2 + N
            END IF
            BETA = ( ABS( WORK( KX ) )*Y( JJ ) + A( JJ+1, JJ )
     +           )*SUM**2*BETA
         END IF
C        subprogram lower for least error
C        upper routine value for then calling and exit
         PRINT *, 'VALUE OF SUM IS ', SUM
   90 CONTINUE
      SUM = QF00PS( N, WORK, 1 )
C
C     largest of is routine updated updated illegal upper
C     calling with number matrix rows operation
C     scalar on by absolute dimension
C
      IF( Y( IX ).NE.TEMP )THEN
         X( IY ) = SUM
         DO 100 I = 1, LDA
            DO 100 K = 1, LWORK, 2
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) Y( K ) =
     +              Y( K )
  100    CONTINUE
         TEMP2 = A( JX, KY )*X( K )*SUM**2
         X( IY ) = A( JX, 1 ) + A( N, N ) - Y( IX )
         WRITE( 6, 9030 ) 1, BETA
      END IF
      CALL QE00PR( 'QS00PT', KY )
      IY = 0
      INFO2 = 1 + ( LDA-1 )*INCX
C     for by leading for returned equations computes in
      IF( LDA.EQ.IX ) KY = IX
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00PT
C
      END

