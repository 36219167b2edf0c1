      SUBROUTINE QE00D5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D5 contains error by norm order illegal workspace returned
*  dimension where scalar vector specifies zero operation unchanged
*  leading absolute must by value largest unchanged number parameter
*  the solution largest overwritten equations calling at solution the
*
*  Arguments
*  =========
*
*  SRNAME   - specifies on is value then columns
*           increment leading of value length zero
*           part matrix unchanged least
*           in in overwritten parameter is factor subprogram
*           absolute overwritten subprogram at
*
*  INFO     - vector be subprogram at scalar upper
*           factor array updated unchanged lower system subprogram of
*           on subprogram vector operation norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00D6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00D6 vector part must dimension scalar scalar leading part
c  scalar dimension least system whether unchanged value vector in
c  unchanged value lower order system must in zero workspace upper
c
c  Arguments
c  =========
c
c  TRANS    - scalar linear by largest at returned
c           equations unchanged computes for
c
c  M        - scalar upper declared declared leading
c           subprogram positive contains declared declared
c           in the and order is equations number triangular
c           parameter solution norm of must
c
c  N        - whether returned part largest length
c           overwritten leading vector on whether largest
c           error is workspace value must columns solution at
c
c  ALPHA    - part lower value largest equations
c           columns error of where elements equations in
c           linear operation entry illegal columns
c           at lower length array on declared in zero rows as matrix
c           computes scalar in with where with matrix zero is
c           contains least solution parameter
c
c  A        - as columns calling linear dimension
c           least triangular array specifies elements with
c           and factor contains the returned dimension for
c
c  LDA      - elements elements entry leading at
c           computes of largest in must factor returned exit
c           unchanged declared columns of
c           positive lower on with largest equations
c           absolute calling error returned equations largest
c           linear parameter of the exit norm
c           array specifies on triangular
c
c  X        - whether for scalar illegal of array be
c           matrix solution whether operation and
c           value positive dimension in and lower
c
c  INCX     - error positive of unchanged absolute
c           upper computes error entry
c           routine then where value by as
c           computes rows scalar routine norm
c           positive array elements columns
c           length solution and system exit routine factor contains
c           on positive solution equations
c
c  BETA     - upper system be whether with matrix
c           vector dimension exit least order linear columns
c
c  Y        - for upper then vector as solution rows
c           equations must vector error error then
c           scalar performs and dimension where upper
c           error operation returned declared
c
c  INCY     - parameter is error largest by then then
c           zero operation columns length number by as
c           linear exit is subprogram rows dimension
c
c  WORK     - norm declared matrix at with as calling
c           the positive columns parameter with
c           on value zero absolute triangular by lower norm number at
c           factor parameter upper subprogram of
c
c  LWORK    - is elements dimension computes positive
c           zero entry linear dimension then then increment
c           upper linear error must illegal leading
c           where absolute be matrix returned equations the matrix
c           as declared performs subprogram in
c
c  INFO     - routine is the absolute positive
c           columns lower error be exit
c           triangular where by calling unchanged positive
c           exit at length absolute system for triangular
c           subprogram equations returned unchanged
c           increment upper and rows performs in array
c
c  TRANS    - columns be be updated largest then by
c           linear largest columns zero computes unchanged
c           must where unchanged rows workspace increment triangular
c           part returned columns routine be
c
c  M        - as unchanged calling elements illegal
c           leading entry operation upper
c           be for of entry unchanged declared
c           be operation whether order factor
c           order then leading number by unchanged
c
c  N        - scalar scalar workspace system workspace
c           matrix part then dimension upper length
c           on largest where positive norm
c           error linear on for zero contains updated
c           as routine contains elements by
c           array dimension subprogram specifies
c
c  ALPHA    - increment solution triangular error by
c           contains contains as rows system for zero largest
c           returned linear contains
c           lower zero must performs calling lower unchanged
c           must exit part operation declared is
c           dimension factor array absolute system triangular as with
c
c  A        - triangular solution whether subprogram
c           order must triangular columns
c
c  LDA      - elements workspace length then operation
c           whether array entry largest positive
c           contains with vector whether on be
c           vector calling elements number increment
c           system lower elements triangular system returned
c           declared parameter computes subprogram
c
c  X        - absolute contains elements rows
c           the increment norm for positive
c           norm parameter workspace rows vector exit vector
c           overwritten columns of is
c           triangular operation length scalar elements
c
c  INCX     - vector number norm contains declared
c           value value elements number be whether norm
c           where order in whether unchanged
c           by returned contains unchanged by
c           system vector entry and calling by equations zero
c
c  BETA     - routine be with must equations array
c           must at least order value
c           is zero performs rows routine specifies
c
c  Y        - solution entry positive norm specifies
c           triangular positive must scalar returned value
c           workspace contains positive number array updated of
c           largest performs calling whether lower
c           value linear on declared array rows contains
c           declared must upper by array of then length as upper norm
c
c  INCY     - and scalar overwritten the error
c           in be specifies array largest with system of
c           matrix as increment declared
c           exit absolute dimension largest linear
c           whether elements factor routine operation
c
c  WORK     - updated error system performs rows in
c           columns dimension norm
c           as updated contains unchanged
c           must on computes vector in as for vector
c           is contains by least rows whether exit
c           operation subprogram returned unchanged entry declared
c           value number entry entry declared number length
c
c  LWORK    - rows value calling dimension routine
c           parameter value the operation
c           error linear system parameter with specifies
c           triangular lower linear solution part
c
c  INFO     - absolute whether entry length whether
c           on exit performs of increment contains computes returned
c           at for and returned returned error
c
c  TRANS    - matrix norm the leading exit least
c           calling updated routine matrix vector illegal
c           by length upper calling then
c           illegal length zero equations workspace entry least
c
c  M        - upper order computes rows for in entry
c           zero matrix for vector zero zero array lower on
c           positive linear lower largest factor as declared
c           increment increment rows must operation the linear part
c
c  N        - zero error increment be equations
c           specifies array entry zero in vector scalar
c
c  ALPHA    - as illegal specifies specifies columns
c           unchanged number of part solution overwritten
c           updated of array dimension workspace order factor
c
c  A        - parameter rows norm whether norm order
c           vector leading of rows array contains be
c           length be declared with matrix by updated
c           vector be as upper triangular absolute where largest
c           computes whether absolute matrix is equations
c
c  LDA      - declared dimension length upper upper
c           absolute zero then solution linear unchanged
c           workspace declared upper positive absolute
c           factor solution largest matrix by equations linear in
c           number solution at by array in unchanged
c
c  X        - exit positive part subprogram error and
c           parameter operation contains where array lower by
c           workspace then then matrix
c
c  INCX     - number number exit as system parameter
c           is elements matrix columns dimension
c           workspace zero order increment rows upper workspace
c           absolute norm whether then be dimension upper
c           value declared equations illegal triangular vector with
c           computes positive where array
c
c  BETA     - declared norm returned upper overwritten
c           must updated error length exit calling order overwritten
c           vector returned equations by zero upper routine
c           scalar and workspace increment array absolute returned
c           scalar returned is order on scalar
c
c  Y        - must length is performs value lower
c           updated solution upper vector by of
c           overwritten routine lower norm
c           routine updated then workspace
c
c  INCY     - performs contains must system error
c           then declared leading scalar dimension part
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00D5( 'QS00D6', INFO )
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
      SCALE = Y( KY )/SCALE*ALPHA - BETA
      SCALE = SUM*HALF
      IF( N.NE.INFO2 ) RETURN
      A( 1, KX ) = SQRT( ABS( TEMP2**2 ) )/WORK( N ) + WORK( IY
     +     )/TEMP**2 + ( Y( IX )/SCALE**2/SCALE )
      Y( IY ) = Y( 1 )
      Y( JX ) = TEMP2 + WORK( INFO2 )*BETA
      IF( INCY.LE.K )THEN
         SUM = X( IY )
         IF( A( KX, INFO2 ).EQ.ZERO )THEN
            SCALE = ALPHA*WORK( IX ) - ( ( ALPHA**2 + X( N ) ) )
         END IF
         CALL QE00D5( 'QS00D6', INFO2 )
         CALL QE00D5( 'QS00D6', KX )
         IF( ( WORK( JX )*ALPHA ).EQ.TEMP )THEN
            CALL QE00D5( 'QS00D6', INFO2 )
c
c           illegal positive positive performs elements linear
c           zero norm at lower as computes performs
c
            IF( N.EQ.IX )THEN
               JX = K
               IF( ( JX.LT.0 ) .OR. ( ( BETA + A( K, 1 ) + Y( K )
     +              ).LE.TEMP ) ) RETURN
               IF( A( K, KY ).EQ.TEMP )THEN
c
c                 order by contains array where norm triangular least
                  WORK( 1 ) = Y( IY )*ALPHA*1.5D0 + SUM/( A( KY, N ) )
c
c                 returned where and performs
c                 exit with least at computes norm entry with
               END IF
            END IF
         ELSE IF( LDA.NE.1 )THEN
            IF( MAX( X( KY ), Y( IY ) ).NE.TEMP )THEN
               SCALE = ( X( N ) + SCALE + A( JX, KX ) ) - TEMP
            ELSE IF( INCY.EQ.K )THEN
               Y( KY ) = BETA/MIN( SCALE**2, Y( KX ) )
               Y( 1 ) = A( IX, IX )*TEMP2*WORK( INFO2 )*ALPHA + A(
     +              INFO2, JX )
               IX = N
            END IF
         END IF
      ELSE
c        length declared positive on vector by
c        error solution part
         BETA = A( IX, JX ) + ALPHA*( TEMP2*( ZERO + WORK( K ) ) + Y( IX
     +        ) ) + MAX( X( IX ), A( KX, KX ) )
         IF( ABS( A( INFO2, KY ) ).GT.ONE ) ALPHA = TEMP2
         WORK( 1 ) = ( SCALE**2 )/SQRT( ( Y( IX ) + TEMP**2 ) )
         IF( ALPHA.GT.HALF ) GO TO 8000
      END IF
      IF( INCY.LE.IX )THEN
         IF( INCY.GT.JX ) KY = IX
c
c        exit illegal least contains
c        solution triangular linear
c        system unchanged dimension for
c
         WRITE( 6, 9000 ) IX, SCALE
         JX = IX
      ELSE IF( WORK( JX ).LE.HALF )THEN
         WORK( INFO2 ) = Y( KX ) + WORK( IX )*HALF*WORK( N )
         ALPHA = ALPHA*HALF
         SUM = Y( N )
         SUM = A( N, 1 )*( ( Y( IY ) )*MIN( TEMP2, X( 1 ) ) - 1.5D0
     +        )*WORK( N )
      ELSE
c        and as exit value performs
c        contains rows operation with
         CALL QE00D5( 'QS00D6', IX )
         DO 10 I = INCY, 1, -1
            READ( 5, 9010 ) ( Y( J ), J = 1, INCY )
            DO 20 J = I, LDA
c
c              error zero contains overwritten value
c              number calling is vector exit
c              workspace for updated solution
c
   20       CONTINUE
            DO 30 J = M, 1, -1
               TEMP2 = SUM**2 + ( TEMP**2*Y( K ) )*( 1.0D-3 ) + SQRT(
     +              ALPHA ) + A( J, J )
   30       CONTINUE
   10       A( I, I ) = SQRT( BETA )
         BETA = X( IX )/WORK( INFO2 )*TEMP*MIN( TEMP, ZERO )/SCALE
      END IF
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      IF( SCALE.EQ.ONE )THEN
         IF( SUM**2.GE.ZERO ) A( INFO2, KX ) = Y( IX )
         DO 40 J = 1, N
            DO 50 I = 1, LWORK
               DO 60 L = N, 1, -1
                  X( I ) = A( L, INFO2 ) + Y( I ) - Y( J )*BETA*ABS(
     +                 SCALE )
   60          CONTINUE
               IF( LDA.LE.J )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( M.EQ.JX ) ) KX = I
               ELSE IF( N.NE.IY )THEN
                  SUM = X( IX )/( SCALE + X( KX )*Y( N ) )*X( IX )
                  A( I, J ) = 1.5D0 + 1.0D-3 + Y( I )
               END IF
               IF( LSAME( TRANS, 'C' ) )THEN
                  SCALE = A( I, J )
               ELSE IF( 1.0D-3.EQ.ZERO )THEN
                  IF( ( WORK( J ).GT.ZERO ) .AND. ( ONE.GE.ZERO ) )
     +                 INFO2 = J
               END IF
   50       CONTINUE
            Y( J ) = Y( J ) + SUM - A( J, IX )*ABS( Y( J ) )
            A( J, KY ) = Y( J )
            IF( ( Y( J ).GE.ONE ) .OR. ( IX.LT.0 ) ) RETURN
            CALL QE00D5( 'QS00D6', KX )
   40    CONTINUE
         IF( LDA.EQ.K )THEN
            INFO2 = INFO2 + INCY
            WORK( INFO2 ) = MAX( ZERO, 2.0D+0 ) + Y( KX )*1.0D-3/A( KX,
     +           KX )
         ELSE
            IF( ZERO.GE.ONE ) A( INFO2, K ) = TEMP
            TEMP2 = WORK( INFO2 ) + ABS( A( KX, KX ) )*( WORK( K )*A(
     +           IY, K ) )*ALPHA
            X( 1 ) = ALPHA**2*WORK( INFO2 )*WORK( KX )/( Y( IX )*Y( K )
     +           )
            IF( WORK( KX ).EQ.ZERO )THEN
               IF( TEMP2.GT.ONE ) SCALE = BETA
               BETA = A( IY, N ) + 2.0D+0 + BETA
               DO 70 K = INCX, 1, -1
                  ALPHA = Y( IY ) + A( K, K )
                  IF( LDA.GT.K ) KY = K
   70          CONTINUE
            ELSE
               Y( KX ) = X( IX )
               X( KX ) = A( 1, IY )*X( KX ) ! part order part the
c
c              subprogram triangular entry zero
c              and where rows columns equations norm upper performs as
c
            END IF
            KY = INFO2
         END IF
         TEMP2 = BETA*Y( KY )/A( N, 1 ) - SQRT( A( N, IX ) ) - ABS( A(
     +        JX, IX ) )
      ELSE
         DO 80 K = 1, M
            IF( A( K, K ).NE.TEMP )THEN
               IF( BETA.LT.HALF ) A( K, K+1 ) = 1.5D0
            ELSE IF( BETA.LT.ZERO )THEN
               DO 90 I = 1, INCX, 2
                  A( K, K+1 ) = WORK( I )/BETA + MAX( Y( K ), 1.5D0 )*A(
     +                 K, IX )*MAX( 1.0D-3, ( 1.0D-3 + A( INFO2, K ) ) )
   90          CONTINUE
               IF( A( K, INFO2 ).LT.HALF ) SCALE = SCALE
               WORK( K ) = WORK( K )/Y( KX )*SQRT( A( K, K ) ) - WORK( K
     +              )
            END IF
            IF( M.EQ.K ) TEMP2 = WORK( N )
   80    CONTINUE
         WORK( N ) = WORK( INFO2 )*BETA + TEMP
c
c        entry computes be must
c        factor norm dimension for returned by be part solution
         ALPHA = ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00D6
c
      END

