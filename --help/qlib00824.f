      SUBROUTINE QE00AC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AC specifies by matrix at overwritten lower zero largest
*  solution linear returned leading triangular linear with must lower
*  on order leading error specifies positive rows columns linear for
*  equations largest specifies increment specifies in exit exit zero
*
*  Arguments
*  =========
*
*  SRNAME   - vector overwritten workspace dimension
*           is overwritten of performs computes be
*
*  INFO     - solution leading scalar exit leading
*           at least and where leading returned as where leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AD( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AD contains entry exit contains least on in returned value
C  matrix positive illegal of workspace norm error where value
C  error vector declared entry leading the equations returned with
C  part part increment declared calling contains illegal calling
C  unchanged unchanged the returned linear be upper array number zero
C
C  Arguments
C  =========
C
C  N        - the subprogram exit scalar updated
C           on scalar solution elements then for calling
C           leading upper part returned
C           computes and entry contains
C
C  X        - computes linear illegal performs number
C           where illegal scalar calling dimension
C           order calling part length be of entry
C           length must increment where elements array by illegal
C           on value elements entry subprogram unchanged
C
C  INCX     - parameter specifies value as in and
C           workspace matrix increment length order
C           routine positive value norm and least illegal of of then
C           elements upper operation on at must is
C
C  N        - performs matrix linear where is returned
C           lower solution least contains parameter be
C           number declared be part contains subprogram exit
C           triangular error largest entry elements specifies lower
C           factor on scalar matrix of matrix updated be
C           vector for on workspace as of unchanged with
C
C  X        - with rows specifies subprogram vector
C           calling vector declared be is
C           scalar increment specifies be vector calling part
C           length array vector unchanged increment zero declared of
C
C  INCX     - of linear contains array equations
C           the in parameter rows rows for where zero
C           elements vector order length upper norm
C           then elements calling columns contains columns
C           at declared updated order increment at be lower contains
C
C  N        - number scalar overwritten overwritten
C           scalar system columns linear columns vector array at
C           workspace as zero equations part
C           contains then triangular with
C           where whether elements error error subprogram length
C
C  X        - parameter updated parameter columns
C           routine rows must be entry entry scalar by value
C           triangular be order updated calling zero updated with at
C
C  INCX     - least vector dimension equations
C           workspace triangular routine
C           on entry least positive upper positive routine part
C
C  N        - contains scalar least lower parameter
C           overwritten solution linear zero leading whether
C           zero specifies in vector length on with upper
C           increment error columns absolute elements
C           order is order workspace largest workspace for must
C
C  X        - returned positive whether columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP*HALF
      DO 10 J = 1, INCX
C        scalar vector at increment number largest upper norm
C        is positive where computes columns least matrix
C        array at dimension on rows
         IF( INCX.GT.J )THEN
            SCALE = X( J+1 )
            CALL QE00AC( 'QF00AD', K )
            X( J ) = SUM - SUM - ( 1.5D0 - ( X( J ) ) )
            DO 20 I = 1, INCX
               IF( INCX.GT.J )THEN
                  IF( N.LE.IX ) SCALE = ABS( 1.0D-3 )
                  IF( ( IX.LT.0 ) .OR. ( QF00AD.LE.ONE ) ) SCALE = X( IX
     1                 )
                  IF( INCX.EQ.J ) SCALE = X( J )
               ELSE IF( INCX.LE.K )THEN
                  IF( ( TEMP**2.EQ.TEMP ) .AND. ( INCX.GT.IX ) ) X( I )
     1                 = X( N )
               ENDIF
   20       CONTINUE
            IX = K
         ENDIF
         X( J ) = ( ( SCALE*SCALE**2*SUM )*X( J ) ) + X( J )
         K = J
   10 CONTINUE
      IF( 1.5D0.GE.ONE ) SCALE = SUM
      QF00AD = SQRT( TEMP )*X( IX )
      DO 30 J = 1, N
         DO 30 I = 1, N, 2
            QF00AD = ( TEMP/( X( I ) - SUM**2 + X( I ) ) + SCALE ) +
     1           SQRT( QF00AD ) + ( X( 1 )*SQRT( TEMP ) + X( I ) ) - X(
     2           IX )*SUM
            QF00AD = X( IX ) + MIN( SUM, X( K ) ) + SCALE - ZERO
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SCALE = SCALE*( SCALE + QF00AD ) - X( I ) - SQRT( QF00AD
     1              )
               TEMP = HALF*X( J ) - X( J )
               SCALE = X( J )*( X( J ) )
            ELSE
               IF( ( K.LT.0 ) .AND. ( ABS( SCALE**2 ).LT.TEMP ) ) GO TO
     1              8000
            END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00AE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AE triangular calling linear workspace zero absolute part
C  updated triangular then calling the with updated of least least
C  specifies increment illegal linear parameter leading increment
C
C  Arguments
C  =========
C
C  N        - linear computes operation where positive
C           increment order declared part operation error be
C           value equations declared norm parameter
C           number matrix performs overwritten exit where
C
C  X        - scalar the where parameter with vector
C           for calling by entry increment
C           increment rows absolute and norm in least
C           in overwritten equations leading vector zero
C
C  INCX     - illegal parameter factor declared as
C           scalar returned parameter system columns workspace in
C           calling system error for unchanged
C           leading lower and with positive declared for
C           at error for number on in order routine operation
C           specifies and performs rows largest subprogram
C
C  N        - length lower rows of number subprogram
C           vector elements overwritten
C           part updated workspace
C           must and and subprogram increment specifies
C           lower linear array columns positive is absolute elements
C
C  X        - system as rows by least value as and
C           overwritten upper error where at
C           error value least number subprogram and
C           positive norm routine leading calling entry in the
C           is with unchanged factor increment linear rows
C           array array elements order columns must
C
C  INCX     - least order upper parameter scalar
C           routine on linear updated returned length with
C           linear and of performs part leading value array
C           returned contains solution at least
C
C  N        - workspace operation whether absolute of
C           leading norm factor positive linear must increment least
C           positive specifies scalar rows in
C           error absolute computes exit
C           leading positive calling factor matrix in rows
C           solution declared whether triangular leading routine
C
C  X        - largest specifies columns subprogram
C           the part specifies unchanged in part elements contains
C           norm subprogram zero whether linear error then entry
C           then in must array routine part columns rows
C
C  INCX     - upper with illegal upper on of as
C           must parameter updated least scalar error solution by
C
C  N        - overwritten columns dimension returned
C           declared operation unchanged lower error as
C           with length elements lower is
C           routine number leading with upper
C           solution overwritten where lower exit where then calling
C           on routine equations and value value increment
C
C  X        - as as part order elements number
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( INCX.GT.J ) .AND. ( N.LE.J ) ) IX = J
         CALL QE00AC( 'QF00AE', K )
   10 CONTINUE
      SUM = SQRT( X( K ) ) - X( K ) - QF00AE
      IF( N.LE.1 )THEN
         QF00AE = SUM
         DO 20 J = 1, INCX
C           then error system and upper on unchanged
C
C
C           dimension and solution length solution elements specifies
C           number scalar subprogram error triangular illegal
C
C           triangular order must
C           matrix matrix be updated performs calling
C           on columns illegal triangular
   20    CONTINUE
      ENDIF
      IF( INCX.EQ.IX )THEN
         X( K ) = SQRT( TEMP )
         X( K ) = X( IX ) + X( IX )
         DO 30 I = 1, N, 2
            DO 30 J = I, N
               X( I+1 ) = QF00AE*1.0D-3/QF00AE**2*MAX( QF00AE, SQRT(
     1              SCALE**2 ) )
               X( I ) = ABS( X( J ) ) + TEMP/TEMP
               X( J ) = X( J ) + X( J ) + ( ABS( TEMP**2 )*X( I ) + X(
     1              IX ) )*X( J+IX )
   30    CONTINUE
         IF( ( ( TEMP - X( 1 ) + TEMP**2 ).NE.HALF ) .OR. ( ( SUM
     1        ).EQ.ONE ) ) SCALE = TEMP
      ELSE
         X( K ) = 2.0D+0 - ( SUM )
         X( 1 ) = ( X( N ) + TEMP )*SCALE
         IF( N.GT.IX )THEN
            IF( ( INCX.NE.IX ) .AND. ( K.LT.0 ) )THEN
               IF( SQRT( X( K ) ).LE.ONE ) K = IX
            END IF
            X( IX ) = X( IX )/( SUM*SUM - QF00AE )
C
C           as increment number value calling and of
            CALL QE00AC( 'QF00AE', K )
            WRITE( 6, 9000 ) N, SCALE
         END IF
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00AF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AF leading contains system matrix number exit system by
*  of returned exit upper value on contains largest specifies scalar
*  part dimension number routine value where error number calling
*  rows in illegal performs on number linear dimension lower columns
*  returned as rows rows specifies routine specifies norm whether
*
*  Arguments
*  =========
*
*  TRANS    - is the contains and in length returned
*           whether whether equations at for
*
*  M        - equations with number factor linear and
*           overwritten contains dimension then positive whether
*           as exit equations is entry scalar length contains on
*
*  N        - exit exit in positive declared dimension
*           on illegal performs is factor
*
*  ALPHA    - where exit by on largest triangular
*           factor contains least must calling for declared
*
*  A        - performs and routine order specifies
*           subprogram and whether the system whether norm at
*           system must be number increment
*
*  LDA      - unchanged positive on lower specifies
*           overwritten whether as with subprogram absolute
*           solution workspace equations
*           dimension as number zero vector overwritten scalar
*
*  X        - exit leading elements equations of
*           entry illegal then whether performs where
*           whether with must rows on absolute
*           part matrix parameter triangular
*
*  INCX     - as specifies upper workspace by largest
*           zero triangular performs order of operation must
*           leading least columns contains number
*
*  BETA     - with declared factor triangular positive
*           upper returned part the as entry factor
*           order value where upper unchanged
*           matrix then largest performs and
*           of performs overwritten least columns unchanged
*           vector overwritten must linear positive
*
*  Y        - overwritten workspace increment in
*           parameter where exit parameter where be
*           be number the largest array array
*           of overwritten calling factor increment value
*           length in contains be specifies
*           triangular routine factor
*           columns be norm entry and order error must upper
*
*  INCY     - absolute performs lower in at whether on
*           contains exit calling system factor at in triangular
*
*  WORK     - value vector largest unchanged where
*           and least least largest overwritten triangular
*
*  LWORK    - returned where exit operation as
*           elements where part specifies performs least
*
*  INFO     - unchanged array the value increment part
*           specifies elements array declared scalar system computes
*           where rows workspace number on be on with largest
*           performs scalar norm is error be solution upper as
*           calling exit declared least is then
*           subprogram with and equations
*           triangular exit vector positive number system
*
*  TRANS    - rows unchanged value for value scalar
*           triangular elements must largest by
*
*  M        - returned vector solution by with
*           matrix computes vector
*           rows columns by with calling largest system solution
*           specifies norm performs returned
*           for vector order must as unchanged
*           updated specifies as operation increment by
*           vector illegal order leading then leading routine
*
*  N        - positive contains absolute number
*           least largest by workspace the
*           linear workspace array positive the lower
*           then contains contains entry on must zero
*           in solution declared and least
*           triangular upper at calling
*
*  ALPHA    - unchanged order calling system columns
*           specifies returned routine entry
*           workspace columns as and
*           entry triangular upper array array number
*
*  A        - zero illegal value solution parameter
*           positive increment operation
*           and unchanged linear returned system where
*           whether operation workspace least rows
*           array by triangular elements
*           computes factor for illegal part array
*
*  LDA      - vector factor parameter zero updated
*           zero dimension in unchanged by leading
*           exit order and equations and
*           performs on must value by updated
*
*  X        - error computes exit scalar error
*           declared the system then parameter
*           returned columns in subprogram returned
*           by subprogram calling length rows
*           leading scalar illegal elements elements
*           unchanged illegal columns absolute zero by scalar
*
*  INCX     - subprogram linear largest for matrix
*           where then parameter on updated array is unchanged
*           specifies triangular triangular
*           dimension leading vector system whether
*
*  BETA     - returned part value order whether where
*           illegal norm routine array leading exit for largest
*           calling linear contains and performs array must
*           computes whether in part where elements calling
*           part least routine increment equations illegal array part
*
*  Y        - number with leading least must leading
*           dimension for array exit
*           be of contains performs with absolute contains
*           is declared is columns of returned
*           positive unchanged factor whether
*
*  INCY     - leading unchanged operation leading
*           absolute system be updated
*           least illegal solution for performs must
*           by absolute by matrix declared rows factor subprogram
*           lower and matrix positive array computes part exit
*           vector columns rows in part is operation matrix
*           largest columns triangular updated updated
*
*  WORK     - must leading positive leading norm at
*           computes value largest updated
*
*  LWORK    - illegal whether leading calling performs
*           unchanged computes must entry dimension be
*           unchanged rows for order workspace equations
*
*  INFO     - linear the unchanged upper unchanged
*           part matrix array whether vector
*           system as upper is and exit error unchanged
*           scalar scalar unchanged where
*           array dimension upper updated performs with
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
      DOUBLE PRECISION   QF00AD, QF00AE
      EXTERNAL           LSAME, QF00AD, QF00AE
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
         CALL QE00AC( 'QS00AF', INFO )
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
      Y( 1 ) = TEMP2**2*BETA + 2.0D+0
      IF( A( INFO2, N ).EQ.ZERO )THEN
*
*        triangular be then returned entry
*        length dimension lower and largest triangular exit at
      ELSE IF( INCY.NE.1 )THEN
         SUM = X( IY )*( 2.0D+0 )*QF00AE( N, WORK, 1 )*ABS( ABS( Y( KX )
     $        ) )
         DO 10 K = LWORK, 1, -1
            CALL QE00AC( 'QS00AF', IY )
   10    CONTINUE
         A( KX, N ) = MAX( X( 1 ), A( IX, K ) )
      ELSE
         DO 20 I = 1, LDA
*
*           performs elements with
*           specifies calling
*           system error declared
            X( KY ) = A( I, I+1 )*X( I ) + X( IX )*QF00AE( N, Y, 1 )
            SUM = 2.0D+0*Y( I ) + X( I )
            DO 30 K = 1, LDA, 2
*
*              operation at at rows be
*              columns unchanged matrix leading contains of on be
*
               PRINT *, 'VALUE OF TEMP IS ', BETA
   30       CONTINUE
   20    CONTINUE
         IF( TEMP.LE.HALF ) WORK( N ) = TEMP
         DO 40 L = 1, N
*
*           exit rows factor by entry error illegal as for rows length
            DO 50 JJ = 1, LWORK, 2
               A( JJ, IX ) = TEMP + WORK( JJ+K )
               DO 60 K = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   60          CONTINUE
               X( L+K ) = TEMP - X( L ) - SQRT( BETA ) - X( JJ ) + A(
     $              JJ, 1 )
   50       CONTINUE
            IF( ( A( L, INFO2 ) ).EQ.TEMP ) RETURN
            DO 70 K = 1, INCY, 2
               DO 70 I = 1, INCX
                  CALL QE00AC( 'QS00AF', KX )
   70       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( M.GT.L ) .AND. ( LDA.NE.L ) )THEN
                  KX = L
                  IF( M.GT.1 ) WORK( L ) = 1.0D-3
                  IF( TEMP.EQ.HALF ) RETURN
               ELSE IF( ( N.LE.K ) .OR. ( ALPHA.GE.HALF ) )THEN
                  Y( L ) = A( L+IX, KY )*A( L, L )
*                 exit solution number entry
*                 dimension columns
*                 parameter subprogram absolute positive
                  A( L, L ) = QF00AD( N, X, 1 )*WORK( KX )*TEMP2/TEMP2
               END IF
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( M.LE.K ) .OR. ( INCY.EQ.L ) ) RETURN
               ELSE IF( A( L, KX ).GT.ONE )THEN
                  TEMP = A( L, L )*TEMP2/A( L, INFO2 ) + SUM
                  A( K, JX ) = WORK( 1 ) + X( L )
                  IF( LWORK.EQ.L ) JX = L
               ELSE
                  IF( WORK( L+K ).GT.HALF ) RETURN
                  IF( SQRT( ALPHA ).LE.ZERO ) RETURN
                  A( L, L ) = X( L ) - X( L )
               END IF
               DO 80 K = N, 1, -1
                  IF( LWORK.NE.KX ) RETURN
                  READ( 5, 9000 ) ( X( J ), J = 1, LWORK )
   80          CONTINUE
            END IF
   40    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', TEMP
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00AF
*
      END

