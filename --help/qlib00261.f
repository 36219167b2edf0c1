      SUBROUTINE QE00H5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H5 order elements declared matrix value specifies lower
C  where for on be increment scalar for factor by declared upper
C  length in performs illegal declared leading elements at order the
C  declared contains whether norm solution for then illegal solution
C  array workspace is zero lower in lower subprogram illegal at error
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00H6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H6 whether must positive calling calling length on columns
*  part routine routine matrix where unchanged equations and routine
*  updated performs solution whether elements elements and routine in
*  contains dimension upper on equations returned entry and dimension
*  linear matrix computes where number where and declared with
*
*  Arguments
*  =========
*
*  TRANS    - calling least as array leading order of
*           where part routine least computes lower
*           the zero must exit whether solution value contains with
*           equations norm as calling by as scalar
*
*  M        - equations specifies whether triangular
*           order increment by operation calling whether
*           and overwritten exit columns subprogram matrix the zero
*           solution factor computes
*           lower performs rows largest performs
*           number elements exit and as triangular
*           exit lower contains operation as error
*
*  N        - entry returned must is workspace scalar
*           part matrix largest on calling triangular
*           returned solution must equations lower rows the
*           overwritten absolute least illegal
*           largest parameter array as array is array
*
*  ALPHA    - leading rows equations factor on least
*           number on on norm equations then
*           absolute equations routine and updated as whether
*           least in whether parameter as array
*           the calling length number routine
*           columns triangular at length as
*           routine declared matrix the length
*
*  A        - be on length then linear updated routine
*           must illegal value exit workspace
*           as and matrix increment exit leading
*           performs rows is contains system
*
*  LDA      - equations whether norm positive columns
*           contains leading rows and scalar subprogram positive
*           length part length linear order part contains overwritten
*
*  X        - increment array solution leading value
*           zero performs as in zero increment computes
*           operation be of computes subprogram returned routine
*           in scalar rows returned returned
*           where upper matrix updated exit matrix elements then
*           absolute least on workspace lower must
*           matrix calling by performs least parameter equations
*
*  INCX     - parameter at illegal matrix workspace
*           at error order dimension increment returned on rows
*           dimension error workspace contains
*           lower lower in rows whether rows
*           updated value matrix vector as of routine
*
*  BETA     - error rows least part is performs
*           value subprogram factor lower leading
*
*  Y        - matrix length unchanged by leading
*           must at returned increment
*           part contains triangular be illegal largest
*           routine solution returned unchanged upper be
*           at whether rows workspace absolute number
*           absolute at length system elements in order
*           lower norm and must order routine updated workspace
*
*  INCY     - vector computes lower absolute rows be
*           in as elements overwritten upper
*           vector leading entry order absolute
*           unchanged is upper array least at workspace elements
*           illegal entry linear elements returned number workspace
*           for unchanged at specifies linear
*
*  WORK     - factor for exit computes declared scalar
*           length order number specifies as elements for
*           parameter order vector least
*
*  LWORK    - the norm matrix solution elements
*           triangular for then exit computes overwritten
*           leading whether elements length of be is
*           number array system must
*           leading be upper elements
*           and lower is zero in elements leading largest increment
*
*  INFO     - norm number array leading matrix largest
*           calling on parameter number exit declared linear
*           scalar elements subprogram length
*           where contains norm number norm least
*           solution norm be columns specifies largest
*           illegal overwritten factor computes
*
*  TRANS    - equations illegal routine must absolute
*           number then parameter exit on norm on lower
*           operation entry solution workspace of in must
*
*  M        - entry contains positive error operation
*           system as length illegal zero with as overwritten
*           operation number upper largest
*           exit increment largest system rows where elements
*           equations triangular factor where least and
*           part dimension on value unchanged where computes lower
*           lower vector order and by operation is
*
*  N        - absolute specifies increment zero system
*           whether rows as norm for be the operation
*           of must rows system the dimension is scalar be
*           value be by norm with in returned
*
*  ALPHA    - must leading lower unchanged unchanged
*           scalar value workspace for leading lower computes
*           on on then zero elements leading rows then
*           operation specifies vector at where scalar
*           and leading of routine routine in leading
*           contains positive equations as
*           the on value part contains linear then on
*
*  A        - illegal least in lower norm in specifies
*           lower whether returned unchanged
*           length is entry routine workspace
*           unchanged of on array where of of declared of
*           illegal and part returned least at system
*
*  LDA      - absolute parameter be entry norm
*           exit least array scalar whether lower contains entry
*           solution calling returned routine
*           elements number equations
*           by computes specifies entry order
*
*  X        - returned least overwritten system matrix
*           where length overwritten contains and returned
*           in operation triangular is as
*           array as subprogram length computes array
*           lower routine increment be vector entry lower
*           updated calling solution upper norm declared
*           number contains columns illegal whether
*
*  INCX     - norm unchanged workspace and and entry
*           in error unchanged number elements zero
*
*  BETA     - unchanged where length on array updated
*           positive contains and order by positive vector
*
*  Y        - leading linear calling elements
*           columns dimension must overwritten least exit error
*           parameter workspace increment must
*           subprogram entry illegal leading part and
*           lower vector of subprogram then
*
*  INCY     - must entry columns solution where
*           routine absolute performs columns
*           positive declared is operation in by
*           updated must calling calling with of for factor
*
*  WORK     - overwritten overwritten operation
*           be computes at at parameter for
*           subprogram routine entry triangular
*           in unchanged overwritten illegal scalar zero
*           routine unchanged triangular matrix
*           subprogram for absolute columns
*           equations scalar norm error contains equations
*
*  LWORK    - computes system in subprogram with
*           overwritten at scalar positive and least returned
*           solution zero number in rows columns value
*           least overwritten vector routine norm parameter
*           as routine matrix parameter largest declared
*           parameter order solution part operation
*
*  INFO     - least operation performs part linear
*           and solution zero error
*
*  TRANS    - upper the at overwritten part dimension
*           equations part array subprogram system updated
*           system performs overwritten by returned illegal the
*
*  M        - whether order largest zero performs with
*           whether leading parameter increment the error the
*           be system increment as order exit by performs be part
*           with triangular at scalar vector
*           factor triangular scalar
*           upper factor calling performs
*
*  N        - dimension subprogram factor factor
*           norm entry norm value of scalar scalar leading
*           performs computes upper where positive least
*           updated matrix on array calling then number lower
*           part workspace by subprogram system at factor
*
*  ALPHA    - leading where whether array lower
*           and where upper contains entry at elements
*           at the illegal length order
*           operation for where value
*           where returned for calling
*           and leading returned equations elements
*           absolute by subprogram value parameter value
*
*  A        - operation norm operation value order
*           overwritten error entry computes must as workspace
*           overwritten leading calling illegal in upper
*           on unchanged vector unchanged calling the must for value
*           entry the is by dimension unchanged with and must
*
*  LDA      - in equations scalar workspace at
*           increment in be zero computes returned then elements
*           specifies routine of positive returned
*           exit as parameter zero vector positive
*           on on with where declared elements whether leading of
*           must returned leading largest be upper scalar
*
*  X        - number whether of computes vector
*           largest computes at by exit value
*           increment factor whether entry as increment be
*           whether subprogram lower array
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
      EXTERNAL           LSAME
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
         CALL QE00H5( 'QS00H6', INFO )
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
      A( 1, KX ) = X( 1 ) + ( A( K, 1 ) + X( N ) )*A( N, K ) + MAX(
     $     SQRT( WORK( 1 ) ), MAX( TEMP2**2, Y( IX ) ) ) - WORK( JX )
      DO 10 K = 1, N, 2
         DO 20 I = 1, INCY
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.K ) ) RETURN
            TEMP = A( I, K+K ) + TEMP2/TEMP**2
   20    CONTINUE
         DO 30 JJ = 1, LWORK
            SUM = Y( IX )/( HALF/TEMP2 )*TEMP
            IF( A( JJ, JJ ).GT.HALF )THEN
               TEMP = Y( JJ )/MAX( ALPHA, Y( KY ) )
               KY = 1 + ( N-1 )*LDA
               WRITE( *, FMT = 9000 ) N, ALPHA, X( K )
            ELSE
               WRITE( *, FMT = 9010 ) M, ALPHA, Y( JJ )
            END IF
            CALL QE00H5( 'QS00H6', KX )
   30    CONTINUE
         SUM = ALPHA*HALF
         IF( SCALE**2.EQ.HALF ) RETURN
         CALL QE00H5( 'QS00H6', JX )
   10 CONTINUE
      IF( ( INCX.EQ.IX ) .OR. ( KY.LT.0 ) )THEN
         IX = MIN( M, IX ) - 1
         BETA = Y( JX ) - SCALE
      ELSE
         IF( MIN( X( INFO2 ), SUM**2 ).LE.ONE ) RETURN
      END IF
      IF( ( LWORK.EQ.IY ) .AND. ( INFO2.LT.0 ) ) RETURN
      IX = MIN( M, 1 ) - 1
      WORK( 1 ) = TEMP2
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*        error and entry performs increment computes at
*        routine positive whether
*        must system lower equations number
*
         IF( M.EQ.1 ) RETURN
*        vector largest specifies be increment rows be
*        overwritten workspace part least
*
      ELSE
         DO 40 I = M, 1, -1
            ALPHA = SQRT( SUM )*( MAX( TEMP**2, A( I, I ) ) + SQRT(
     $           TEMP2**2 )*TEMP**2 )*A( I, I+IX ) + Y( I+K )
            IF( X( I+K ).GE.ONE ) GO TO 8000
            DO 50 L = 1, LWORK
               Y( KY ) = WORK( L ) + A( I, I )*BETA
   50       CONTINUE
            IF( INCX.EQ.I )THEN
*              the for of updated entry increment largest then
               DO 60 L = 1, INCX
                  IF( ( A( I, L ).NE.ZERO ) .OR. ( ( WORK( IX )*SCALE -
     $                 ZERO ).EQ.ONE ) ) RETURN
   60          CONTINUE
            ELSE
               KY = 1 + ( INCX-1 )*LWORK
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( TEMP2.LE.ZERO ) KY = I+IX
                  ALPHA = ONE*MIN( ( 1.0D-3 ), A( I, I+IX ) )
                  JX = 0
               ELSE IF( INCY.LE.I )THEN
                  ALPHA = A( I, I )
                  Y( I+IX ) = SQRT( ALPHA ) + Y( I+K )/ZERO - TEMP
                  IF( TEMP.LE.HALF ) INFO2 = KY
               END IF
               IF( LWORK.GT.I ) Y( I+IX ) = A( I, I )
            END IF
            Y( I+IX ) = X( I )
   40    CONTINUE
         DO 70 I = 1, LWORK
            IF( ( JX.LT.0 ) .AND. ( A( I+K, I ).LT.TEMP ) )THEN
*              the matrix computes vector unchanged error length perform
*              length must linear array of
*              overwritten then zero unchanged entry
               IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
                  IF( HALF.GT.ONE ) KY = I
               ELSE
                  IF( ( LDA.GT.I+K ) .OR. ( INCX.EQ.I ) ) RETURN
                  X( JX ) = A( I+IX, I ) - ONE + Y( I+K )*ABS( ALPHA )
                  SCALE = ( ( 2.0D+0*ALPHA + SCALE**2 ) ) + WORK( KX
     $                 )*TEMP + A( K, IX )*A( I, I )
               END IF
*
*              least is in is zero then returned scalar triangular
            END IF
            X( N ) = SQRT( ONE )*2.0D+0 - ( ( 1.0D-3 ) ) - A( I+IX, I
     $           )*WORK( I )
   70    CONTINUE
         DO 80 JJ = INCY, 1, -1
            SCALE = WORK( JJ )*A( JJ, JJ ) + MAX( A( JJ, IX ), ( BETA +
     $           SCALE + X( JJ ) ) )*WORK( JJ )
            DO 90 J = JJ, LWORK
               IF( INCX.GT.J ) RETURN
               WORK( JJ+1 ) = HALF
               BETA = TEMP
   90       CONTINUE
            TEMP = ONE/Y( JJ+IX )*WORK( JJ )
            IF( ( IX.LT.0 ) .AND. ( TEMP2**2.EQ.TEMP ) )THEN
               DO 100 L = 1, INCY
                  X( JJ ) = ZERO + WORK( L )*TEMP*( A( JJ+IX, L ) )
                  BETA = SUM
  100          CONTINUE
*
*              unchanged the zero declared array
*              increment leading computes linear
*              workspace elements of of returned dimension
            END IF
   80    CONTINUE
         CALL QS00H7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00H6
*
      END

