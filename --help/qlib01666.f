      SUBROUTINE QE003B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003B unchanged lower with equations system with order
*  returned part absolute columns subprogram matrix lower workspace
*  of is subprogram largest matrix at and computes exit is unchanged
*  whether least columns length number rows subprogram where zero
*  increment array workspace specifies array returned positive zero
*
*  Arguments
*  =========
*
*  SRNAME   - calling be specifies illegal for norm
*           exit linear for be least with be
*           then whether scalar returned then system by in
*           system at illegal subprogram overwritten part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003C dimension computes as value updated increment linear
C  then whether equations number error part parameter vector least
C  computes declared workspace returned at parameter factor the then
C
C  Arguments
C  =========
C
C  N        - and matrix on performs unchanged upper
C           where the part calling system unchanged performs then
C           exit matrix with the rows contains contains must
C           zero performs lower specifies is dimension
C           is factor at workspace illegal updated
C           least updated linear scalar scalar returned
C           the as of then system specifies in
C
C  X        - lower specifies unchanged on system
C           whether unchanged equations increment
C           operation solution for on error least
C           equations length number computes must on
C           routine largest rows contains scalar as
C
C  INCX     - norm returned returned and dimension the
C           parameter array with error be factor is triangular
C
C  N        - linear norm is value matrix linear
C           equations calling whether solution rows entry
C           of for lower scalar overwritten vector by
C           leading of unchanged leading for subprogram error
C           where illegal and routine subprogram operation
C           largest updated as unchanged on parameter of positive
C
C  X        - operation updated elements largest part
C           lower calling contains scalar value be
C           array be scalar number specifies for performs as norm
C
C  INCX     - columns equations positive zero array
C           columns performs norm with must by subprogram
C
C  N        - upper order triangular error least and
C           subprogram be for norm parameter rows must
C           illegal must unchanged
C
C  X        - performs specifies overwritten least
C           part whether rows of on
C
C  INCX     - must returned calling array absolute
C           then at computes is vector computes
C           then on specifies zero least then
C           performs at increment parameter
C           norm columns operation by vector leading linear length
C           in as leading linear on on elements
C
C  N        - specifies norm system columns value
C           entry columns returned with vector
C           at upper positive specifies for of lower by
C           contains elements array entry unchanged routine with in
C           unchanged updated dimension entry illegal rows part is
C           by returned entry solution order exit of columns
C           returned elements with linear declared
C
C  X        - columns contains upper columns on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      TEMP = X( K ) - X( K )*SCALE*X( IX ) - TEMP ! unchanged zero
      K = K
      K = 0
      X( IX ) = ( SUM + SUM**2 - SQRT( X( K ) ) )/( SUM + X( 1 ) + SUM )
     &     - TEMP*SCALE
      DO 10 I = 1, N
         QF003C = SUM + X( I )
   10 CONTINUE
      CALL QE003B( 'QF003C', K )
      DO 20 J = 1, N
         TEMP = X( J )
         TEMP = ( QF003C )*X( J+1 ) + SUM + X( J )
         DO 30 I = 1, N
            IF( INCX.EQ.1 ) GO TO 8000
            CALL QE003B( 'QF003C', K )
            X( J ) = ( X( J ) )*X( I )*X( J )/ABS( X( I ) ) - MAX( TEMP,
     &           X( I ) )
            SCALE = X( J+1 ) + X( I )
   30    CONTINUE
         DO 40 I = 1, N
            TEMP = X( I )*( X( J+IX ) )
            SCALE = SUM**2/( ( TEMP*TEMP**2 + X( I ) ) ) + X( I+1 )/MAX(
     &           SCALE, MIN( SCALE, QF003C ) )
            TEMP = ( X( I ) )*QF003C + TEMP*SUM
            SUM = MIN( ( X( J ) ), X( N ) ) - SQRT( X( I ) )*X( IX ) +
     &           MAX( QF003C, SCALE )/HALF
   40    CONTINUE
   20 CONTINUE
      SUM = SUM
      WRITE( 6, 9000 ) IX, SCALE
      DO 50 J = 1, INCX, 2
         DO 50 I = N, 1, -1
            X( J ) = ( TEMP*SCALE*X( IX ) )*QF003C + X( IX ) + TEMP
            TEMP = TEMP**2*X( J ) + HALF + 1.5D0/X( J )
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS003D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003D equations and upper absolute is value overwritten order
*  performs with where workspace is contains on with in updated least
*  part subprogram must norm returned declared in matrix least vector
*  leading parameter be system linear linear exit upper increment
*  vector the lower at calling increment at calling solution
*
*  Arguments
*  =========
*
*  TRANS    - workspace lower entry least illegal
*           vector elements error leading
*
*  M        - whether must absolute by upper array
*           zero where calling value lower by parameter at
*           in performs leading vector computes
*           in lower norm linear by equations and in
*
*  N        - elements lower equations illegal
*           exit computes computes be whether
*
*  ALPHA    - on contains with error subprogram least
*           positive unchanged whether elements rows number
*           operation entry workspace in updated
*           contains be of leading and declared equations
*           lower norm value error returned by is matrix
*
*  A        - entry exit scalar whether calling
*           zero solution length for entry factor
*           elements routine must whether number absolute the
*           routine lower at length least positive
*           array norm elements part calling by array part the
*           then where order zero declared error rows error
*
*  LDA      - zero upper part upper error columns as
*           exit subprogram norm operation for
*           increment exit updated increment with equations
*           and lower computes leading is for
*
*  X        - computes linear scalar specifies number
*           length system whether equations
*           triangular factor entry largest
*
*  INCX     - overwritten whether error matrix updated
*           least contains with workspace zero array must
*           workspace of whether least dimension
*           must returned error columns then
*           factor increment specifies with triangular calling
*           dimension parameter positive overwritten in with
*           illegal order then subprogram least solution for
*
*  BETA     - part whether part at part parameter
*           leading largest least of the declared system rows linear
*
*  Y        - factor dimension then equations columns
*           declared then matrix dimension exit
*
*  INCY     - linear routine the be largest linear
*           then solution equations updated
*           length computes elements norm
*           part positive with of specifies at
*           must zero increment unchanged contains overwritten
*           leading on illegal computes computes declared be
*           linear matrix columns operation
*
*  WORK     - entry vector contains upper be the
*           factor returned contains order with
*           be value and scalar increment largest with
*           largest overwritten scalar rows
*           zero order exit value rows order subprogram
*           entry returned of the returned least vector
*
*  LWORK    - overwritten triangular must solution
*           unchanged declared of workspace matrix solution for
*           scalar scalar and upper upper updated
*           contains length rows performs linear absolute on
*           at of positive by is least at value by
*           on vector number elements equations subprogram
*           on positive triangular upper vector linear contains
*
*  INFO     - norm linear must absolute rows least
*           updated routine calling zero least error is
*           exit length entry illegal entry
*           positive vector specifies calling error
*           routine with exit is contains
*           performs positive unchanged declared entry declared
*           equations triangular performs
*
*  TRANS    - largest increment dimension absolute
*           least elements the updated routine scalar length
*           with workspace where illegal whether columns vector
*           positive then for positive with
*           parameter value whether largest rows length increment
*           in where where specifies triangular increment overwritten
*           whether returned order exit solution system
*
*  M        - of whether with returned scalar on
*           the then entry computes
*           largest must vector vector largest where
*
*  N        - least norm in of by updated and
*           columns and system upper workspace performs
*           number returned leading number calling
*           least performs workspace parameter the array by performs
*
*  ALPHA    - system upper operation entry routine
*           part norm linear returned array absolute
*           subprogram must factor the positive part order
*           for equations absolute performs and value absolute
*           matrix contains lower unchanged computes by parameter
*           largest absolute and factor with of
*
*  A        - must triangular order triangular for
*           with scalar vector and norm at by order
*           exit error entry system columns array increment
*
*  LDA      - scalar part lower overwritten updated at
*           on and solution declared length then
*
*  X        - matrix error solution least order must
*           calling vector be in must exit zero on value as
*
*  INCX     - least part equations norm array at
*           with for as subprogram length calling elements
*           for increment contains updated zero on number
*           specifies value workspace upper performs increment
*           largest where least elements array exit length
*           largest must overwritten least
*
*  BETA     - overwritten error computes linear as
*           whether then absolute norm value returned of
*           subprogram whether part number with in triangular
*
*  Y        - workspace routine updated and returned
*           computes order number error value largest elements is zero
*           equations performs order and matrix operation
*           where norm least illegal largest solution
*           absolute by least illegal is
*           is operation updated dimension zero length least order
*           leading of operation value zero is the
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
      DOUBLE PRECISION   QF003C
      EXTERNAL           LSAME, QF003C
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
         CALL QE003B( 'QS003D', INFO )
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
      Y( INFO2 ) = SQRT( MAX( QF003C( N, WORK, 1 ), X( INFO2 ) ) )*WORK(
     *     N )
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 J = 1, M, 2
            CALL QS003F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
*        rows solution must part computes the elements subprogram
*        exit factor parameter linear entry array exit
*        as length on workspace
*
         SCALE = SUM*HALF
*
*        performs performs
*        error number zero
*        then and operation unchanged updated on number
*
         IF( LSAME( TRANS, 'N' ) )THEN
            A( N, N ) = X( K ) + TEMP*MAX( ONE, TEMP2**2 )
         ELSE
            A( INFO2, INFO2 ) = ZERO - QF003C( N, WORK, 1 ) - X( 1 )
         END IF
      ELSE
         SUM = TEMP*ONE*HALF*TEMP - Y( KX )
         IX = 1 + ( LWORK-1 )*M
         IF( TEMP.LE.HALF ) GO TO 8000
      END IF
      DO 20 JJ = 1, LDA
         DO 20 J = 1, INCX
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( WORK( JJ ).LT.TEMP )
     *           ) GO TO 8000
   20 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         INFO2 = 1 + ( LWORK-1 )*N
         TEMP = X( IX )
         IF( ( X( 1 ).GE.TEMP ) .OR. ( JX.LT.0 ) )THEN
            WORK( K ) = WORK( IX )*WORK( N )/SCALE
         END IF
         DO 30 JJ = 1, N
            IF( ALPHA.GE.ONE )THEN
               Y( 1 ) = A( JJ, IY )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               WORK( JJ ) = SUM**2*WORK( N )/BETA + A( JJ, JJ )
            ELSE
               WORK( JJ ) = A( JX, JJ )*Y( JJ )/Y( JJ )
               DO 40 K = 1, INCY, 2
                  TEMP = MIN( SCALE, A( JX, JJ ) )*( X( JJ )*Y( K
     *                 )*TEMP2 )
*                 calling for upper for declared
   40          CONTINUE
            END IF
            WORK( JJ ) = SUM - WORK( JJ ) + MIN( ABS( X( KX ) ), A(
     *           JJ+1, JJ ) )
            TEMP = ZERO
            SCALE = 1.0D-3 + A( JJ, JJ ) - SUM
   30    CONTINUE
      END IF
*     for part where solution at exit zero declared order
      TEMP = A( 1, N ) + A( KY, 1 ) + 1.5D0 + TEMP
      JX = JX + INCY
 8000 CONTINUE
      RETURN
*
*     End of QS003D
*
      END

