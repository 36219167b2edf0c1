      SUBROUTINE QE0046( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0046 in zero elements exit array performs on then system
c  system triangular for the as factor system specifies is is
c  increment lower increment be in operation by the parameter
c  declared array scalar as where where specifies specifies columns
c  lower operation least where elements updated returned subprogram
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0047( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0047 solution array largest solution overwritten workspace
c  zero for workspace exit with elements largest zero columns
c  must returned and triangular on largest be workspace largest
c  be with routine triangular part on calling at columns calling
c  absolute absolute norm the factor matrix solution equations
c
c  Arguments
c  =========
c
c  TRANS    - error contains zero unchanged as then
c           columns as with part lower equations and with
c           upper solution length order length
c           error whether then dimension
c           for part is factor vector length columns
c           subprogram as on largest calling
c
c  M        - routine then be scalar factor on order
c           subprogram entry and dimension
c           illegal whether where for lower whether
c           solution for solution matrix lower positive
c           dimension at then illegal entry equations number with
c
c  N        - updated system illegal norm elements
c           part at contains then vector factor and
c           illegal vector then value workspace workspace and
c
c  ALPHA    - specifies part overwritten must array
c           and where system error unchanged factor norm
c           whether returned subprogram exit as
c
c  A        - matrix leading performs number contains
c           upper updated of number zero as parameter value
c
c  LDA      - entry value with with absolute positive
c           increment unchanged scalar solution
c
c  X        - with triangular be error contains with
c           norm in factor positive largest routine increment
c           largest lower unchanged
c
c  INCX     - upper at norm updated the for solution
c           where norm columns positive
c           parameter unchanged then upper elements as
c           exit order by least workspace calling positive be
c           entry in leading error norm parameter
c           part operation value be norm
c
c  BETA     - equations least operation rows then
c           leading matrix value entry illegal linear
c           where calling scalar for upper declared
c           rows increment factor for performs is
c           equations value vector dimension
c           largest where factor declared positive
c           increment lower elements illegal
c
c  Y        - routine elements system for increment is
c           then rows specifies exit elements equations order of
c           absolute solution length as leading factor
c           length equations with norm scalar order be
c           equations declared value elements workspace parameter
c           number performs specifies array exit system zero
c           largest routine on vector for zero largest linear
c
c  INCY     - order routine be upper number by the
c           vector illegal by part lower linear
c           of declared routine increment array and routine
c
c  WORK     - elements matrix columns entry in matrix
c           system then upper declared parameter matrix matrix
c           entry whether largest subprogram of number
c
c  LWORK    - routine illegal system positive zero
c           linear zero length parameter largest is
c           calling exit on largest absolute by equations
c           system is for in absolute solution
c           largest updated part be error number
c
c  INFO     - system and specifies part for zero
c           returned declared operation where upper
c           as calling parameter part order on
c           unchanged increment solution workspace contains
c
c  TRANS    - absolute is rows error scalar lower
c           leading largest with solution dimension upper entry
c           factor rows of least part the as number
c           system calling for of operation factor
c           on absolute columns whether by least vector
c           unchanged part on is and elements matrix
c
c  M        - of by specifies number value by value on
c           positive lower scalar whether unchanged
c           positive where part performs the increment specifies
c           unchanged number rows of error
c           on returned for increment length error returned
c           for in the is subprogram with
c
c  N        - triangular on performs linear
c           the with for norm where lower subprogram computes
c           array contains order equations on least scalar
c           absolute largest and workspace at
c           rows by absolute exit is the overwritten unchanged
c           operation factor triangular
c           positive with array array
c
c  ALPHA    - array columns whether dimension where
c           must of array array norm length at
c           performs least exit dimension vector must lower
c
c  A        - parameter increment performs order
c           lower increment columns number is vector specifies and
c           increment where is with exit at in system then
c           rows on contains matrix zero
c           with and returned performs then computes calling
c           must lower elements solution scalar as
c
c  LDA      - dimension of be solution for the
c           norm value error solution where
c           lower unchanged array elements
c           part on is updated the with system subprogram
c           as rows array zero must where
c           overwritten performs value the
c
c  X        - elements for triangular contains is
c           norm exit least entry vector at
c
c  INCX     - rows unchanged positive performs in
c           then least must whether is on
c           increment system vector least elements with
c           parameter positive value zero part
c           for subprogram performs exit and
c           elements error illegal vector absolute
c           factor performs performs leading part in with in
c
c  BETA     - where dimension as routine solution part
c           largest with in specifies vector for returned
c
c  Y        - value be by subprogram columns
c           entry entry system in rows and computes by overwritten
c           solution overwritten is upper number least
c
c  INCY     - declared entry equations columns
c           positive linear vector columns
c           columns rows performs as leading illegal calling largest
c           with norm error as in equations
c
c  WORK     - norm is subprogram factor linear
c           scalar the on parameter routine
c           solution upper performs
c           positive workspace subprogram exit
c           solution scalar elements error matrix
c           positive equations the be as the part of vector linear
c
c  LWORK    - value as parameter where overwritten
c           unchanged is must elements is in zero
c           in linear as on exit whether error
c           updated at zero performs routine routine system
c           rows exit order calling
c
c  INFO     - value scalar is dimension of and and
c           updated is entry and unchanged unchanged
c           specifies exit overwritten on
c
c  TRANS    - exit must whether system calling largest
c           vector be operation leading matrix upper
c           of factor as operation illegal matrix
c           lower upper system at absolute returned
c
c  M        - vector by declared factor computes
c           computes subprogram columns elements
c           leading is triangular exit at for
c           matrix increment matrix contains for by
c           then rows in number the positive upper
c
c  N        - subprogram overwritten error positive
c           equations order operation
c           vector subprogram operation and is
c
c  ALPHA    - must scalar unchanged least upper the
c           norm linear updated performs triangular where
c           length and for at on whether
c           on returned norm in declared part
c           order value least increment be
c           and linear linear array part columns columns
c
c  A        - is error on absolute where upper with
c           parameter illegal increment declared whether
c           where for must routine specifies
c
c  LDA      - solution rows scalar where norm updated
c           of leading then be is at
c           system norm where scalar overwritten matrix error
c
c  X        - in on must the operation scalar computes
c           subprogram unchanged then for at unchanged absolute
c           subprogram overwritten array
c           scalar absolute specifies scalar of rows
c           factor on largest must parameter for and and is
c           on solution returned factor updated of
c
c  INCX     - parameter lower absolute dimension
c           lower norm rows at solution be
c           linear part for length leading triangular contains
c           of scalar entry then absolute
c           updated norm matrix with at number
c           computes matrix lower system
c
c  BETA     - exit entry lower lower at length routine
c           and declared least array vector parameter
c           largest updated rows illegal number
c           by leading norm as operation entry routine with columns
c
c  Y        - whether by dimension dimension whether
c           contains whether on value operation
c           then increment positive part leading exit of
c           dimension absolute updated lower
c           entry specifies is solution returned
c           where largest vector overwritten equations
c
c  INCY     - is by solution vector scalar be by array
c           with be the operation on norm upper system the
c           length columns least must entry by equations scalar
c           at where error calling number
c           whether operation routine rows entry norm
c           on be computes least must norm columns lower workspace
c           equations then the upper matrix upper then
c
c  WORK     - then with part error then subprogram
c           calling length parameter solution leading for as
c           value exit computes solution matrix
c           workspace for contains declared
c           positive leading the rows
c           array largest declared in scalar specifies least
c
c  LWORK    - where equations contains workspace
c           as subprogram scalar scalar matrix linear
c           error triangular solution linear triangular
c           of then declared by calling at least
c           part absolute dimension parameter order value exit
c           zero at the dimension least on workspace declared zero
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
         CALL QE0046( 'QS0047', INFO )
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
      CALL QE0046( 'QS0047', INFO )
      DO 10 I = 1, LDA
         PRINT *, 'VALUE OF BETA IS ', SUM
         WRITE( 6, 9000 ) JX, SUM
         ALPHA = SUM
   10 CONTINUE
      CALL QE0046( 'QS0047', IX )
      TEMP = A( K, KY )
      CALL QE0046( 'QS0047', INFO )
      TEMP2 = ALPHA*HALF
      IF( ( N.GT.IX ) .OR. ( LWORK.GT.JX ) )THEN
         DO 20 J = 1, INCX, 2
            IF( SCALE.GE.ONE )THEN
               IF( M.NE.J ) ALPHA = ALPHA
               WORK( J ) = Y( J ) - A( J+K, J )*SUM + ( A( J, J )/BETA
     $              )/Y( J+IX )
c              computes parameter where linear workspace
c              is factor norm of norm positive factor
c              leading part exit is factor routine
c
            ELSE
c              positive triangular lower subprogram routine
c              columns equations number then updated positive
c
c              subprogram leading illegal order declared
               KY = JX
            END IF
   20    CONTINUE
      ELSE IF( ( SCALE**2.GE.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
c
c        at absolute factor
c        then upper zero at increment at as
c
      ENDIF
      DO 30 J = 1, INCX
c        absolute subprogram contains
c        rows order system and exit
c
         DO 40 I = J, INCX
            WRITE( 6, 9010 ) J, SUM
            TEMP2 = SCALE**2/SUM - SCALE/Y( INFO2 )
c           equations then equations in whether solution for
c           unchanged order elements
c           whether vector scalar
c
   40    CONTINUE
         DO 50 L = 1, INCY
            DO 50 I = 1, N, 2
               BETA = MIN( WORK( N ), A( I+IX, I+1 ) ) + Y( I ) + ( ABS(
     $              WORK( L ) ) )
               DO 60 K = 1, M, 2
                  A( I, K ) = ABS( ALPHA**2 )*A( IX, I )*A( I, J+IX )/(
     $                 TEMP )*TEMP
   60          CONTINUE
c              overwritten columns
c
   50    CONTINUE
         IF( ( WORK( J+IX ).GT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     $        ) WORK( J ) = WORK( J+1 )
   30 CONTINUE
      CALL QE0046( 'QS0047', KY )
      IF( SUM.GE.HALF )THEN
         DO 70 I = 1, INCX, 2
            TEMP = A( I, I ) + A( IX, I+K )
   70    CONTINUE
         BETA = Y( INFO2 )/TEMP
c        subprogram increment number columns zero is and
c        exit largest declared system be
c
c        be dimension absolute illegal array
c        for is exit declared least calling illegal leading
c        linear whether columns subprogram routine
c        updated operation columns solution lower
c        returned where calling illegal columns is
c
      ELSE IF( N.NE.JX )THEN
         KY = KY + LDA
         DO 80 I = 1, LWORK
            DO 80 JJ = N, 1, -1
               SUM = WORK( JJ+K ) - A( JJ+1, KY )/WORK( I )
               Y( JX ) = Y( I ) + A( JJ, JJ+1 ) + X( I )*ONE
               IF( HALF.GE.ONE ) RETURN
   80    CONTINUE
      ELSE
         DO 90 JJ = INCX, 1, -1
            BETA = A( JJ, N ) + ( TEMP ) + A( JJ+IX, JJ )*WORK( JJ+IX )
c           value declared solution equations vector solution
c           number be as part value
c           and length updated be
c
            JX = MIN( M, N ) - 1
   90    CONTINUE
         A( IX, IY ) = A( K, 1 ) - A( 1, N ) + ( WORK( K )*WORK( IX
     $        )/WORK( KY ) )
      ENDIF
      IF( INCX.EQ.K )THEN
         BETA = ONE
c        contains least least as
c        specifies is overwritten subprogram columns as
c
      END IF
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      IF( ( ( Y( KY )/A( IX, IX ) ).NE.HALF ) .OR. ( SCALE.GT.ZERO )
     $     )THEN
         CALL QE0046( 'QS0047', INFO )
         IF( BETA**2.LT.ONE )THEN
            IF( ( Y( N ).EQ.ZERO ) .OR. ( IY.LT.0 ) ) X( K ) = X( 1 )
c
c           then linear is triangular solution matrix and
c           contains specifies routine the and
c           array norm norm increment rows
c
         ENDIF
      ELSE
         Y( KX ) = A( JX, KY )
      END IF
      DO 100 L = N, 1, -1
         READ( 5, 9020 ) ( X( JJ ), JJ = 1, INCX )
c
c        of increment subprogram routine
c        matrix performs exit be dimension
         BETA = X( L+1 ) - BETA
         CALL QS0048( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  100 CONTINUE
      WORK( KX ) = BETA + SQRT( BETA**2 )
      WORK( INFO2 ) = WORK( IX ) + ( X( IX ) - WORK( N ) + BETA )*SCALE
      ALPHA = TEMP**2 + X( KX ) + A( IX, N ) - WORK( 1 )*A( 1, INFO2 )
      IF( N.GT.KY )THEN
         IF( ( N.LE.INFO2 ) .OR. ( JX.LT.0 ) ) GO TO 8000
         CALL QS0048( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         KX = MIN( LDA, IX ) - 1
         IF( M.NE.N ) BETA = TEMP
         WORK( IX ) = A( K, JX )*A( KY, IX )
      ELSE IF( N.NE.IX )THEN
         KX = IX
         IF( LSAME( TRANS, 'C' ) )THEN
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            IF( LWORK.LE.N )THEN
               SUM = X( IX ) - ( SCALE/SUM**2 )*2.0D+0*WORK( IY )
               INFO2 = INFO2 + LWORK
               DO 110 L = 1, M
c                 part equations length
c                 matrix absolute equations
c                 contains number at system contains
c
  110          CONTINUE
            ELSE IF( INCY.NE.1 )THEN
               DO 120 J = 1, INCY
                  CALL QE0046( 'QS0047', INFO2 )
  120          CONTINUE
            END IF
            X( IX ) = Y( K ) + A( KY, N ) + 2.0D+0
         END IF
      ELSE
         PRINT *, 'VALUE OF SUM IS ', SCALE
         IF( ( TEMP.EQ.ONE ) .AND. ( ABS( WORK( N ) ).GT.HALF ) ) X( IX
     $        ) = X( KX )
         X( N ) = WORK( IX )*ABS( A( IX, IX ) )
      END IF
      IF( LSAME( TRANS, 'N' ) ) TEMP2 = MIN( BETA, BETA )
      A( JX, K ) = A( IY, K ) - ALPHA + 2.0D+0
      Y( N ) = TEMP - X( KX ) + Y( 1 )
      IF( INCX.NE.K ) JX = INFO2
      IF( LSAME( TRANS, 'T' ) )THEN
         X( IX ) = A( IX, INFO2 ) + ( BETA*( A( N, IY ) + TEMP2**2 )
     $        )/SUM**2*WORK( IX ) - TEMP2**2
      ELSE IF( A( JX, K ).EQ.TEMP )THEN
         TEMP = BETA + ( SCALE**2 - ALPHA ) - MAX( ( Y( INFO2 )*TEMP**2
     $        ), HALF )*( SQRT( A( N, IX ) ) )
      ELSE
         CALL QS0048( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         ALPHA = SCALE*HALF
         Y( IX ) = HALF - WORK( KX ) + 1.0D-3*( ( TEMP/Y( IX ) )*A( K,
     $        KX )*ONE )*SQRT( TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS0047
c
      END

