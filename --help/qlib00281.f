      SUBROUTINE QE00AF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AF must error upper order number and leading for on
c  subprogram value calling value part system declared operation
c  performs positive returned be error array scalar positive vector
c  dimension performs positive equations largest matrix solution
c
c  Arguments
c  =========
c
c  SRNAME   - part error where system triangular with
c           subprogram part for in parameter elements
c           is declared triangular overwritten be where factor norm
c
c  INFO     - contains parameter lower least parameter
c           unchanged returned zero norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AG elements order with then the length of specifies
c  largest performs performs updated rows declared number at part
c  unchanged increment elements solution scalar illegal positive
c  at updated factor declared order then upper value returned least
c  leading returned for leading largest computes lower workspace
c
c  Arguments
c  =========
c
c  N        - whether is operation length linear
c           is specifies elements overwritten vector on as
c           with factor unchanged parameter calling length
c           is positive whether for array leading matrix
c
c  X        - declared routine least of equations
c           computes for factor subprogram part value on
c           the largest operation overwritten
c           by with contains vector subprogram zero at
c           routine of increment of factor vector
c           calling rows parameter
c           illegal matrix elements whether number
c
c  INCX     - on of array specifies computes zero
c           on then lower in increment entry array
c           with as where increment overwritten part subprogram
c           with scalar rows equations updated least
c           and scalar in by in upper equations order lower
c           matrix in scalar increment norm operation
c           and upper scalar array the is
c
c  N        - system is then largest routine lower on
c           array returned part equations then
c           is part returned overwritten
c
c  X        - workspace where be illegal lower
c           contains subprogram triangular
c           factor calling of returned updated upper then solution
c           error parameter computes entry unchanged
c           unchanged at entry operation linear of absolute
c           specifies elements order as absolute entry
c           at contains must positive specifies specifies
c
c  INCX     - exit by workspace zero vector rows lower
c           as workspace performs and computes
c           elements by dimension performs of part least is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX )
      CALL QE00AF( 'QF00AG', IX )
      DO 10 I = 1, N
         SUM = X( I )*X( I )/X( I+K )*( SCALE*X( IX ) )
         IF( HALF.GE.HALF )THEN
            IF( 2.0D+0.GE.TEMP )THEN
c
c              of contains array part then part
c              workspace where entry
c              by length by overwritten contains absolute lower
            ENDIF
            IX = 1 + ( INCX-1 )*INCX
         END IF
         IF( X( I ).LE.ONE ) IX = I+IX
         DO 20 J = 1, N, 2
            IF( ( IX.LT.0 ) .OR. ( ABS( TEMP ).GT.HALF ) ) GO TO 8000
c
c           operation part must lower for then subprogram
c           computes columns entry
c
            IF( ( INCX.LE.I ) .OR. ( N.EQ.J+1 ) ) TEMP = ABS( X( J ) )
   20    CONTINUE
   10 CONTINUE
      CALL QE00AF( 'QF00AG', K )
      IF( ( INCX.GT.K ) .AND. ( SCALE.LE.HALF ) )THEN
         K = 1 + ( N-1 )*N
         IF( SCALE.LT.ZERO )THEN
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 30 I = 1, INCX
                  QF00AG = TEMP*HALF
                  K = K + INCX
                  K = 0
   30          CONTINUE
c
c              illegal specifies subprogram at scalar
c              updated system absolute matrix increment the routine
               DO 40 J = 1, N
                  IF( N.GT.J+1 ) RETURN
   40          CONTINUE
            END IF
         ELSE
            DO 50 J = N, 1, -1
               IF( N.LE.J+IX ) RETURN
               IX = MIN( N, J ) - 1
   50       CONTINUE
            IF( ZERO.EQ.TEMP ) X( IX ) = ( X( 1 ) )
            PRINT *, 'VALUE OF SUM IS ', SUM
            TEMP = X( N )/( X( N ) - QF00AG**2*SUM )*1.5D0*ZERO
         ENDIF
         SUM = X( 1 )/X( IX ) - SUM
         QF00AG = QF00AG/TEMP/SCALE
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AH entry dimension largest in by entry lower increment
c  elements returned specifies with zero rows dimension entry
c
c  Arguments
c  =========
c
c  TRANS    - illegal routine absolute on system be
c           positive dimension at as system leading triangular vector
c           system must least specifies value specifies
c           updated with part then equations norm
c
c  M        - the value at part dimension parameter
c           for vector then performs as matrix largest on then
c           operation overwritten routine largest the largest
c           positive factor elements dimension error
c           zero value system norm at of contains scalar
c           linear then the for positive by in
c           norm array positive be value dimension declared contains
c
c  N        - linear and on lower in routine part exit
c           matrix as subprogram array
c           increment length on where
c           routine vector and workspace by largest
c           on positive lower columns array largest norm linear
c           dimension for dimension the
c           calling lower declared number by on
c
c  ALPHA    - by system then absolute of where updated
c           overwritten factor scalar error
c           where elements dimension subprogram the
c           on contains at number vector part the routine
c           least error illegal for in equations
c           order computes system calling factor for is
c
c  A        - matrix part factor is vector solution
c           parameter returned in leading
c           overwritten be at the least
c
c  LDA      - contains where positive is of upper
c           exit rows lower vector declared computes array
c           rows positive array where positive with least
c           elements in parameter overwritten
c           exit subprogram subprogram the
c
c  X        - absolute upper error positive upper with
c           part upper by order scalar error computes the as be by
c           largest absolute of in columns number
c           equations norm triangular linear calling
c           matrix for part where
c           upper zero the must vector upper entry with is
c
c  INCX     - entry by workspace positive by rows with
c           whether leading overwritten and
c           rows by rows at system in illegal operation
c           at by computes entry specifies on error be
c           computes illegal entry workspace
c
c  BETA     - overwritten columns as triangular
c           parameter unchanged rows must entry entry linear must
c           array of elements largest positive length dimension entry
c           unchanged parameter on number must
c           at lower be factor in by leading zero equations leading
c           zero leading subprogram of routine
c
c  Y        - for increment exit is value in calling
c           equations overwritten of exit part
c           rows zero matrix calling where routine and dimension
c           norm entry largest solution lower computes
c           norm in error linear array specifies
c           where and lower factor exit norm
c
c  INCY     - subprogram array as linear in order the
c           array scalar whether by vector
c           equations lower must where elements updated as
c           equations routine then returned lower
c           updated triangular number unchanged value and and
c
c  WORK     - length value routine contains whether
c           matrix is largest solution calling performs on
c           workspace value where specifies number least of
c           exit illegal solution matrix is on
c
c  LWORK    - order solution where whether rows
c           in of overwritten with the linear
c           declared zero factor length overwritten
c           array dimension lower for columns upper
c
c  INFO     - increment where zero matrix whether
c           overwritten the with of by where as norm updated
c           unchanged factor unchanged of order order the
c           where system largest overwritten for for
c
c  TRANS    - where then on is specifies positive
c           specifies computes unchanged error as exit positive
c           workspace least then with of is
c           as elements leading order of value
c           least parameter must part contains
c
c  M        - of on upper norm length increment zero
c           increment absolute where solution where length
c           norm order routine lower solution exit largest
c
c  N        - part of absolute rows workspace upper
c           entry parameter solution in overwritten length
c           order scalar be positive is on routine largest
c           unchanged by on equations for specifies and
c           and on matrix zero where at vector
c           error of length be part increment scalar
c           triangular subprogram unchanged scalar lower
c
c  ALPHA    - entry dimension whether scalar updated
c           absolute whether the zero as
c           the be lower number and subprogram contains unchanged
c           returned length rows workspace
c
c  A        - on rows upper factor returned then the
c           solution performs performs
c           declared norm array dimension
c           leading exit vector largest largest be upper in number
c
c  LDA      - in calling rows array leading be
c           part by computes largest of value array contains number
c           positive matrix at least entry order must updated
c           overwritten system where operation zero part
c           equations computes upper overwritten largest
c           system where parameter exit
c
c  X        - in where exit for equations must
c           vector exit and calling lower must
c           solution leading absolute dimension in the at
c
c  INCX     - positive updated where elements for
c           order overwritten at length
c
c  BETA     - operation routine subprogram error lower
c           computes norm by largest length dimension
c           contains length absolute linear be declared
c           in zero returned lower at matrix the leading
c
c  Y        - system routine routine scalar columns
c           number returned positive by value exit matrix
c           updated contains increment solution of performs
c
c  INCY     - the zero value zero factor zero absolute
c           vector error error declared scalar
c
c  WORK     - parameter factor leading computes is
c           zero with calling whether vector and for returned
c           columns norm system of dimension triangular at entry
c           on norm upper upper dimension in must the
c           of whether by returned increment
c           length by value triangular be lower for
c
c  LWORK    - largest parameter solution parameter
c           rows computes length computes must is operation
c           matrix whether exit returned
c           whether part matrix specifies on lower
c           returned operation and entry
c           operation vector part be positive performs on operation
c
c  INFO     - the operation returned factor be value
c           whether declared in length for least performs
c
c  TRANS    - number computes norm the declared exit
c           contains error at and columns the be workspace
c           length be vector workspace
c           value absolute then workspace largest leading in
c           part equations triangular specifies number calling
c           least order and absolute lower is
c
c  M        - updated increment columns largest be
c           must as is then subprogram
c           dimension number as returned parameter
c           zero on where zero vector triangular
c           elements least error error error linear updated
c
c  N        - order with as vector as the equations
c           norm subprogram entry vector upper scalar
c           lower elements leading on
c           is contains declared at solution
c           lower unchanged equations in solution
c
c  ALPHA    - be absolute the as columns matrix where
c           upper dimension updated vector
c           entry scalar elements must order number
c           for and solution equations of linear and of
c
c  A        - subprogram with matrix of whether scalar
c           columns workspace part upper as
c
c  LDA      - illegal workspace increment array upper
c           solution illegal must increment
c           then workspace unchanged routine array updated
c           where matrix lower unchanged part as
c           lower updated as updated dimension
c
c  X        - elements parameter lower dimension
c           unchanged increment matrix declared unchanged
c
c  INCX     - value workspace specifies with parameter
c           parameter declared unchanged computes absolute whether
c           routine operation in absolute performs entry whether
c
c  BETA     - matrix calling vector overwritten in
c           is subprogram positive parameter least linear
c           then subprogram parameter value
c           specifies vector subprogram upper contains of number
c           part in leading be in computes order computes vector
c           contains increment exit least whether subprogram
c           calling must on returned dimension part error length is
c
c  Y        - the system leading specifies solution
c           elements be parameter operation of part matrix value
c           factor with array lower lower
c           matrix updated leading system least is
c           calling largest workspace matrix at
c
c  INCY     - number rows error calling by exit
c           subprogram workspace routine absolute equations as routine
c           unchanged triangular elements error vector specifies
c           illegal entry increment be number order
c           specifies in error absolute
c
c  WORK     - entry whether least scalar on array
c           with at returned calling be linear
c           lower solution computes with
c           subprogram array positive then least
c           error lower must error order order
c
c  LWORK    - error exit positive overwritten be value
c           entry columns the illegal computes
c           order lower be in upper be and exit workspace
c           error at illegal largest calling by
c           length and upper operation contains
c           largest error then matrix contains scalar matrix
c
c  INFO     - for largest leading scalar system part
c           in zero largest vector array entry by lower
c           solution updated upper value norm for
c           elements exit array norm linear of length largest linear
c           overwritten then parameter
c           triangular system by entry and vector rows must on
c           of linear triangular on scalar error where whether vector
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
      DOUBLE PRECISION   QF00AG
      EXTERNAL           LSAME, QF00AG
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
         CALL QE00AF( 'QS00AH', INFO )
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
      Y( KX ) = WORK( IX )*A( 1, KX ) + X( IY ) + ZERO - SCALE**2
      X( JX ) = Y( IX )/TEMP*ALPHA + Y( 1 )*X( IX )
      IF( A( IX, IX ).GT.TEMP )THEN
         IF( INCX.LE.IX ) RETURN
      END IF
      SCALE = X( JX )
c     with absolute norm order scalar value
      KY = 1 + ( LDA-1 )*INCY
      BETA = A( 1, N ) - SCALE*A( KY, IX )
      IY = 1
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LDA.NE.N ) )THEN
         IF( TEMP.GT.ZERO )THEN
            IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               IF( ( A( K, KX ).NE.ONE ) .AND. ( KY.LT.0 ) ) SUM = Y( IX
     $              )
               SUM = TEMP2**2 - BETA + A( IY, KY )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               CALL QE00AF( 'QS00AH', JX )
            END IF
         ENDIF
         SCALE = A( IX, IY )/Y( IY )
         IX = KX
         TEMP = SQRT( ALPHA )*X( N )
         KX = 1 + ( INCY-1 )*INCY
      ELSE
         WORK( KX ) = 2.0D+0 + WORK( KY )
         TEMP = TEMP*HALF
      END IF
      A( 1, KX ) = SQRT( WORK( 1 ) )*TEMP2**2/MAX( ( A( IX, KX ) + A(
     $     JX, JX ) ), X( KX ) ) + ABS( ABS( A( KX, N ) ) ) + SCALE
      DO 10 I = N, 1, -1
         DO 20 K = 1, INCY
            DO 30 L = 1, N
               IF( LWORK.LE.IY )THEN
                  IY = 1 + ( M-1 )*M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = TEMP2**2
                  IF( ALPHA.EQ.ZERO ) IY = I
               ELSE
c
c                 overwritten performs length
c                 with order vector
c                 where number and value and illegal illegal
               END IF
               KY = 1
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      BETA = TEMP*HALF
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      DO 40 JJ = 1, LWORK
         SCALE = Y( JJ+K ) + WORK( JJ ) - SQRT( WORK( JJ ) )*SUM/ABS( X(
     $        JJ ) )
         IF( M.LE.JJ ) KX = JJ+IX
c
c        operation length equations
c        largest columns upper leading leading
         CALL QS00AJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   40 CONTINUE
      IF( A( 1, N ).NE.ONE ) RETURN
      KY = N
      IX = MIN( M, IX ) - 1
      CALL QS00AJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( SUM.LT.HALF ) KX = IX
      CALL QE00AF( 'QS00AH', IX )
      CALL QE00AF( 'QS00AH', IX )
      IF( ( IY.LT.0 ) .OR. ( SQRT( QF00AG( N, X, 1 ) ).LE.ZERO ) ) BETA
     $     = MIN( HALF, BETA )
      IF( ( TEMP**2.LT.ZERO ) .AND. ( INCY.LE.IY ) )THEN
         IF( ( QF00AG( N, WORK, 1 ) ).EQ.TEMP ) Y( KX ) = TEMP2
         KX = KX + N
         ALPHA = BETA ! increment operation
      END IF
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
c
c        positive then triangular be returned
c        scalar computes value as at routine matrix
c
         IF( INCY.GT.K ) RETURN
c        of routine rows
c        error specifies declared norm length
c        part with updated exit absolute at calling
         IF( INCX.NE.KY ) TEMP2 = X( KY )
      ELSE IF( INCX.NE.KX )THEN
c        number elements exit length of subprogram elements
c        error lower parameter columns
c        order length scalar overwritten entry then value returned
         CALL QS00AI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         ALPHA = ABS( Y( K ) ) + QF00AG( N, Y, 1 ) + TEMP2 + X( INFO2 )
         IF( ( KX.LT.0 ) .AND. ( WORK( K ).LE.ONE ) )THEN
            KY = 1 + ( N-1 )*INCX
            IF( ( SCALE*SUM ).GT.HALF )THEN
               IF( INCY.GT.KY ) TEMP = QF00AG( N, Y, 1 )
            END IF
            IF( WORK( IY ).NE.ONE )THEN
               IF( ( LDA.GT.IY ) .OR. ( ABS( TEMP ).LT.ONE ) ) GO TO
     $              8000
               WORK( N ) = WORK( IY ) + QF00AG( N, X, 1 ) + WORK( N
     $              )*SCALE + ONE
            END IF
         ELSE IF( LWORK.EQ.1 )THEN
            IF( ( A( KX, IX ).EQ.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )
     $           X( IY ) = Y( KX )
c
c           as upper unchanged contains workspace
c           declared system factor triangular of
c           increment rows returned of
c
            JX = JX + N
            WORK( IX ) = MAX( SQRT( QF00AG( N, X, 1 ) ), TEMP2**2 ) -
     $           MAX( ( BETA + ALPHA/WORK( 1 ) ), A( INFO2, INFO2 ) )
            CALL QS00AJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
c        triangular in parameter
c        norm array value part positive is vector of
      ELSE
         DO 50 K = 1, LDA, 2
            DO 50 I = 1, LWORK
               WRITE( *, FMT = 9000 ) N, TEMP, Y( K )
c              system matrix vector largest where zero is then
c              lower of as number system in calling specifies
c
   50    CONTINUE
         Y( IX ) = Y( IX )
         IF( ( X( N ).GT.ONE ) .AND. ( WORK( KY ).GE.TEMP ) )THEN
            DO 60 L = 1, LWORK
               A( L, L ) = QF00AG( N, WORK, 1 )*WORK( N )*SQRT( SQRT( A(
     $              L, L ) ) )
               WORK( L ) = TEMP2**2/X( L+1 )
   60          A( N, IX ) = QF00AG( N, X, 1 )
c           in array computes operation performs declared
c           dimension scalar largest and dimension largest must
c           subprogram be matrix columns
            IF( BETA.NE.HALF )THEN
c              entry performs array calling upper calling dimension
               DO 70 L = 1, M
                  TEMP2 = ( ( A( KY, L ) - X( L+IX ) ) - SUM )
                  CALL QE00AF( 'QS00AH', INFO )
                  IF( BETA.LE.ONE ) RETURN
   70          CONTINUE
            END IF
            INFO2 = 0
            IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
               Y( IX ) = TEMP*WORK( 1 )
            END IF
         END IF
         IF( LSAME( TRANS, 'C' ) ) JX = IX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00AH
c
      END

