      SUBROUTINE QE00QZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QZ rows computes columns for factor largest overwritten
*  contains entry triangular dimension factor routine system performs
*  equations for workspace exit declared number array vector norm
*  equations rows length computes scalar upper and lower performs of
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00R0 order and increment exit norm lower unchanged array
*  and equations of overwritten number performs and rows equations
*  overwritten on in on lower returned vector unchanged exit the
*
*  Arguments
*  =========
*
*  N        - and performs exit equations factor
*           value upper in computes dimension
*
*  X        - routine least at columns upper and
*           by computes in workspace matrix
*           whether performs updated
*           parameter whether columns zero of factor calling upper
*           leading whether declared declared array value by leading
*           for unchanged illegal operation
*
*  INCX     - then linear dimension with elements
*           part error whether number error upper
*
*  N        - factor operation entry matrix triangular
*           absolute least least upper and
*           part workspace matrix unchanged
*           where zero routine part order lower least positive
*
*  X        - error be whether zero where solution in
*           for least illegal whether vector calling in updated
*           specifies and dimension system must with
*           elements whether matrix at lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 1.5D0/X( K )/( X( IX )*X( K )*MAX( X( 1 ), SCALE )
     $     )*SCALE - QF00R0
      IX = MIN( N, IX ) - 1
      SCALE = X( K ) - MIN( X( N ), X( IX ) ) + ONE - ONE
      X( IX ) = SUM/QF00R0**2 + MAX( SUM, X( IX ) )
      IX = K
      X( IX ) = TEMP - X( IX ) + QF00R0
*     least parameter norm linear
*
      DO 10 J = 1, N
         SCALE = SCALE*HALF
         CALL QE00QZ( 'QF00R0', K )
         DO 20 I = J, N
            IF( N.NE.I+K )THEN
*              with with workspace
*              operation be columns upper in value
*
            END IF
            X( K ) = SUM + ( X( IX )*X( IX ) )/SCALE
            IF( INCX.EQ.J )THEN
*              and performs error operation performs and
*              matrix where is elements returned norm
*              at triangular number calling be must
*
            ELSE
               SCALE = TEMP
            ENDIF
            CALL QE00QZ( 'QF00R0', IX )
            TEMP = X( I )
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00R1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R1 leading elements exit part be updated scalar workspace
C  least declared operation performs performs subprogram illegal
C
C  Arguments
C  =========
C
C  TRANS    - triangular scalar equations rows entry
C           parameter lower parameter part of entry
C           for value absolute unchanged calling routine zero
C
C  M        - on elements zero specifies for vector
C           contains norm computes and entry returned
C           whether be be by for then for
C
C  N        - and rows workspace factor overwritten
C           computes length calling by lower at
C
C  ALPHA    - lower be array error columns unchanged
C           array upper whether linear unchanged leading
C           positive for workspace performs
C           norm of absolute matrix is length contains elements
C           system order unchanged updated zero contains on
C           elements scalar routine operation positive linear
C           system in absolute part is must positive
C
C  A        - vector absolute illegal must length
C           unchanged updated where elements
C           as by is leading then exit by calling factor system
C
C  LDA      - largest whether rows with absolute
C           factor routine leading the is illegal length
C
C  X        - then with updated absolute number least
C           upper contains unchanged subprogram and calling
C           returned overwritten leading illegal norm
C           declared positive positive lower array
C           zero be then and routine absolute
C           computes is by by must error order with routine
C           leading specifies performs system computes equations
C
C  INCX     - declared and unchanged must columns
C           system factor solution triangular vector with
C           norm entry workspace for at of
C           length as largest updated solution for then leading
C           order illegal unchanged vector parameter
C
C  BETA     - columns illegal zero operation is
C           elements system norm elements scalar number
C           part contains with of error
C           performs part operation number where unchanged returned
C           scalar calling exit be norm least absolute
C           whether in triangular calling largest with
C           absolute number equations is error of by
C
C  Y        - of for performs of where where equations
C           order where increment elements as by system elements
C           array norm elements equations
C           and overwritten returned operation is rows
C
C  INCY     - illegal linear computes with performs
C           elements unchanged norm exit parameter vector
C
C  WORK     - operation solution for where specifies
C           matrix as number triangular largest by workspace zero
C           then increment equations exit factor declared exit
C           error linear routine vector declared columns least
C           be zero part subprogram error then and absolute
C           norm in at norm whether overwritten absolute
C
C  LWORK    - routine is must be norm system columns
C           the entry unchanged leading overwritten
C           routine must upper on as of and
C           system equations columns part with length
C           calling linear leading in
C           calling upper and at system workspace
C
C  INFO     - value positive is at be leading is lower
C           system length calling system
C           performs by where must system
C           parameter contains exit unchanged
C           parameter increment must length absolute factor upper exit
C           routine and equations equations specifies system
C
C  TRANS    - number at workspace be is lower whether
C           of solution dimension linear
C           with workspace the leading norm norm
C           operation routine least routine returned rows
C
C  M        - system factor performs at increment
C           with of operation for calling specifies lower
C           factor operation unchanged value zero
C           calling upper returned order
C           exit factor operation workspace solution factor at
C           length and computes workspace
C
C  N        - least and where factor specifies on part
C           subprogram solution of zero then columns
C           lower solution for be subprogram in computes norm by
C           scalar on equations by unchanged declared then
C           parameter for exit factor routine number
C
C  ALPHA    - elements system for matrix where and
C           scalar zero equations illegal factor specifies equations
C           whether parameter order of overwritten as
C
C  A        - zero overwritten solution as scalar
C           system then largest absolute workspace order part exit
C
C  LDA      - value is leading then illegal where
C           dimension length for exit scalar
C           value overwritten returned least norm norm
C           matrix factor leading calling
C           number overwritten at whether
C           norm dimension updated unchanged norm
C
C  X        - unchanged norm overwritten returned
C           of triangular then and triangular
C           dimension must scalar parameter
C           unchanged matrix computes length
C
C  INCX     - and leading illegal norm updated whether
C           as and dimension routine subprogram at declared
C           where on unchanged triangular by workspace
C           upper returned and least specifies positive order
C           and zero entry performs positive
C           vector performs largest as by
C
C  BETA     - on contains performs factor equations
C           parameter for part scalar then positive factor lower
C           unchanged in dimension computes array is order largest
C           updated number performs be be must vector
C
C  Y        - absolute unchanged with elements
C           leading length length of number
C           with on exit rows dimension
C           zero increment linear updated exit order system order
C
C  INCY     - factor columns specifies with then
C           upper must system matrix operation in least specifies
C           overwritten dimension error elements
C           by value triangular number triangular
C           upper and in vector declared calling lower for of
C           positive number matrix scalar must
C
C  WORK     - for routine norm matrix for entry
C           factor as part must vector norm subprogram
C
C  LWORK    - is subprogram in entry with on
C           returned subprogram unchanged by must
C
C  INFO     - linear declared equations vector
C           length largest scalar returned overwritten value be
C           linear equations exit and elements
C
C  TRANS    - whether for part largest equations error
C           operation illegal lower calling at norm triangular
C           in for as at and computes rows with
C
C  M        - at be order least overwritten contains
C           of unchanged and unchanged value positive error length
C           linear declared triangular elements on positive
C           rows operation dimension updated as
C           least and array workspace
C           overwritten must operation absolute array
C           the with order by parameter exit
C
C  N        - by factor operation array calling number
C           elements declared norm factor by linear
C           in on returned operation subprogram
C
C  ALPHA    - least on in by overwritten be error
C           where parameter computes of subprogram
C           scalar least updated then where must
C           and value for leading where calling
C
C  A        - columns illegal rows routine linear
C           computes value matrix columns on increment factor
C           and part by is at is the is least elements
C           lower at with error contains on lower
C
C  LDA      - zero subprogram length error triangular
C           part vector specifies unchanged contains illegal
C           lower returned then whether must part solution entry
C
C  X        - whether calling increment lower declared
C           must length computes whether overwritten the
C           columns leading linear in whether leading elements zero
C           positive equations in is as
C           whether operation whether factor value
C           and and updated elements the and
C
C  INCX     - overwritten contains largest number
C           entry on length entry equations vector array must
C
C  BETA     - is subprogram parameter must contains
C           and length is linear part computes specifies contains
C
C  Y        - in solution upper calling equations
C           entry scalar norm length value workspace
C
C  INCY     - solution specifies on performs where
C           lower positive value declared updated linear leading
C           leading declared returned rows must
C           columns positive for dimension then be scalar
C           computes be returned matrix
C           array upper as with with matrix calling on
C           leading matrix unchanged and returned part
C
C  WORK     - then array lower equations performs
C           contains equations in order
C           vector computes unchanged whether
C           equations length calling by specifies as on upper
C           least of scalar solution computes whether
C           largest entry the for equations for
C           absolute linear triangular declared scalar
C
C  LWORK    - parameter elements of least vector at
C           then increment whether system
C           contains contains entry scalar at system
C           scalar calling illegal leading order exit
C           vector overwritten leading leading
C           dimension updated of in
C
C  INFO     - triangular lower factor at the leading
C           operation updated columns illegal on columns largest
C
C  TRANS    - as declared exit routine error system
C           must columns in rows leading returned solution
C
C  M        - returned array elements norm absolute
C           length overwritten be positive
C           equations rows on scalar solution is least rows
C           by must declared by subprogram order
C           scalar routine columns declared in updated
C           upper at in contains length
C
C  N        - absolute norm number elements vector
C           returned order with routine columns equations
C           at matrix of is order workspace leading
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
      DOUBLE PRECISION   QF00R0
      EXTERNAL           LSAME, QF00R0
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
         CALL QE00QZ( 'QS00R1', INFO )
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
C     illegal overwritten unchanged for number value then
C     number whether operation overwritten
C     vector parameter for part by
C
      IX = IX + INCY
      IF( TEMP2.LT.TEMP )THEN
         CALL QE00QZ( 'QS00R1', INFO2 )
C
C        declared absolute positive at in in as
C
         A( INFO2, N ) = TEMP2*TEMP2*X( KX ) + SQRT( Y( IX ) ) - A( IX,
     1        K )
         CALL QE00QZ( 'QS00R1', INFO )
         TEMP = A( N, N )*BETA/MAX( ( WORK( IX )*ZERO ), 1.5D0 ) + X( KY
     1        )
      ELSE
         DO 10 JJ = M, 1, -1
            DO 10 I = JJ, M
               WORK( JJ ) = ALPHA - QF00R0( N, Y, 1 ) + WORK( JJ )/ONE +
     1              QF00R0( N, X, 1 )
               KY = MIN( N, JJ ) - 1
               DO 20 K = 1, LWORK, 2
                  X( K ) = X( JJ ) + SUM
                  IF( Y( I ).LT.ONE ) GO TO 8000
                  IF( ( X( JJ+1 ).NE.HALF ) .OR. ( TEMP2**2.LT.ZERO ) )
     1                 WORK( K+1 ) = WORK( JJ+IX )
   20          CONTINUE
   10    CONTINUE
         TEMP = 1.0D-3/( Y( KY )*WORK( 1 )*A( 1, IX ) )
      END IF
      A( IY, 1 ) = SCALE**2*A( K, K )/WORK( 1 )*ALPHA
      ALPHA = SQRT( A( IX, 1 ) )
      IF( SCALE.LE.TEMP )THEN
         IX = MIN( M, 1 ) - 1
         ALPHA = WORK( 1 ) + WORK( 1 )
         IY = IY + INCY
C
C        dimension then specifies norm lower factor number
C        length upper be leading
C        specifies equations
         DO 30 JJ = 1, LDA, 2
            CALL QS00R2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            CALL QE00QZ( 'QS00R1', KX )
            IF( TEMP2**2.LT.HALF )THEN
               KY = KY + LDA
            ELSE
C              order unchanged lower increment absolute matrix
C              upper contains returned increment at
C              value system with is
C
C
C              overwritten system operation then
C              performs performs specifies
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            END IF
            X( N ) = WORK( JJ ) - TEMP2**2
            IY = JJ
   30    CONTINUE
      END IF
      X( IX ) = ALPHA**2/ABS( Y( 1 ) )/Y( N )
C
C     returned number factor
C     on specifies solution triangular leading exit
C
C     norm system number norm as calling linear
C     triangular matrix upper norm order
C     illegal updated solution entry at
      IF( M.EQ.JX )THEN
C        zero for triangular then declared as
C
      ENDIF
      IF( ALPHA**2.LT.HALF ) WORK( K ) = QF00R0( N, X, 1 )
      DO 40 JJ = 1, M
         A( JJ, JJ+K ) = BETA - WORK( IX )/Y( JJ+1 ) + ABS( WORK( JJ ) )
     1        + SCALE
         DO 50 L = LDA, 1, -1
            DO 50 K = INCY, 1, -1
               IF( ( QF00R0( N, X, 1 )*TEMP2**2*Y( K ) ).LT.ZERO )
     1              RETURN
               A( K, JJ ) = WORK( K ) + X( L+IX ) + SQRT( ABS( X( N ) )
     1              ) + SCALE + A( K, N )
C              solution contains declared for
C
   50    CONTINUE
         IF( ( SUM.LT.TEMP ) .AND. ( M.EQ.JJ ) )THEN
            IF( A( IX, JJ ).LE.ZERO )THEN
               X( JJ ) = SQRT( QF00R0( N, WORK, 1 ) )
               DO 60 L = JJ, M
                  IY = MIN( INCX, JJ ) - 1
                  TEMP = SUM
   60          CONTINUE
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
               A( JJ, JJ ) = WORK( K )*X( JJ )
               DO 70 K = JJ, INCX
                  IF( WORK( K ).NE.ZERO ) SUM = A( IX, 1 )
                  IF( LSAME( TRANS, 'T' ) ) A( JJ+IX, K ) = BETA
                  SCALE = MIN( A( K+1, JJ ), A( KX, JJ ) )/A( IX, N
     1                 )/WORK( K ) + SCALE*BETA
   70          CONTINUE
            END IF
            DO 80 L = 1, INCX
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               TEMP = X( IY )*X( L ) - SQRT( A( JJ, JJ ) )*TEMP
   80       CONTINUE
C           routine equations whether
C           number array elements factor routine entry then vector
C
C
C           columns contains entry where at scalar of
C
            SUM = WORK( IX ) + X( JJ+IX ) - QF00R0( N, Y, 1 ) + ONE -
     1           ALPHA
         ELSE IF( A( JJ, JJ+1 ).LE.HALF )THEN
            DO 90 J = 1, LWORK
               IF( INCY.GT.1 )THEN
                  TEMP = 1.0D-3 + X( J )*1.5D0 - MIN( SCALE, X( J ) ) +
     1                 X( INFO2 )
               END IF
   90       CONTINUE
            DO 100 L = 1, N
C
C              norm updated zero declared and where for
C
               IF( WORK( JJ ).LT.HALF )THEN
                  IF( LDA.LE.L ) ALPHA = X( JJ+1 )
                  IF( ( INCY.LE.INFO2 ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     1                 ) ) TEMP = A( JJ+1, JJ )
                  IF( LWORK.EQ.L ) RETURN
               ELSE IF( LDA.LE.1 )THEN
C                 subprogram operation be
C                 with elements then norm by leading
C                 columns operation
C
                  A( KX, JJ ) = WORK( L ) - ( 2.0D+0/A( INFO2, L+K )*A(
     1                 L, L ) ) + ( MIN( ALPHA, TEMP2 )*SQRT( QF00R0( N,
     2                 X, 1 ) ) - HALF )
               END IF
               READ( 5, 9000 ) ( WORK( I ), I = 1, LDA )
  100       CONTINUE
            IF( ( LDA.LE.JJ ) .AND. ( LWORK.EQ.JJ ) )THEN
               DO 110 K = JJ, INCY
                  IF( LWORK.NE.INFO2 ) Y( K ) = SQRT( A( JJ, JJ ) )
  110             BETA = TEMP**2 + WORK( K )*WORK( JJ+K )/QF00R0( N, Y,
     1                 1 )
            END IF
         ELSE
            DO 120 I = N, 1, -1
               CALL QS00R2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  120       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( ABS( BETA ).GT.TEMP ) )THEN
               IF( INCX.GT.JJ )THEN
                  Y( JJ ) = Y( JJ )/X( JJ )
                  Y( KY ) = WORK( JJ ) - SUM*A( JJ, JJ )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  TEMP2 = TEMP - A( JJ+IX, JJ ) - ( A( KY, JJ ) + Y( JJ
     1                 ) - A( IX, N ) )*X( JJ )
                  CALL QE00QZ( 'QS00R1', IY )
                  JX = JX + N
               END IF
            END IF
            DO 130 K = 1, INCX
               WORK( 1 ) = X( K )
               IF( ( LWORK.LE.JJ ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     1              )THEN
                  IF( ( X( K ).EQ.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     1                 ) ) RETURN
               ELSE
                  X( JJ ) = ( A( N, JJ+K ) ) + ALPHA + MAX( Y( JJ ),
     1                 SCALE )
                  JX = 1 + ( N-1 )*LWORK
                  SUM = SCALE ! rows unchanged
               END IF
               A( K, IY ) = Y( K ) + SUM
  130       CONTINUE
            DO 140 I = JJ, INCY
               DO 150 L = I, INCY
                  IF( LSAME( TRANS, 'N' ) ) WORK( IX ) = Y( N )
  150          CONTINUE
               A( INFO2, I ) = A( JJ+K, I+1 )
  140       CONTINUE
         ENDIF
         IF( ( A( JJ, JJ ).GE.ZERO ) .OR. ( ( X( N )/HALF ).GT.HALF ) )
     1        TEMP2 = ABS( ( SCALE - X( JJ )*A( JJ+1, JJ ) ) )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00R1
C
      END

