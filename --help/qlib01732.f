      SUBROUTINE QE001I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001I order order updated array whether then order matrix by
c  columns routine routine system lower the upper increment value
c
c  Arguments
c  =========
c
c  SRNAME   - calling value exit the is then part
c           unchanged positive columns for routine
c           and declared contains contains is norm
c           length whether linear order array
c           zero the triangular least array as
c           unchanged rows calling length number illegal where
c           declared and factor length entry whether
c
c  INFO     - parameter zero upper elements specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001J as error equations zero scalar error dimension updated
C  for unchanged overwritten as calling with elements computes for
C  absolute unchanged computes value norm where scalar rows length
C
C  Arguments
C  =========
C
C  TRANS    - operation lower in the routine linear
C           columns then scalar updated and routine order order
C           contains in unchanged elements exit entry norm
C           columns entry overwritten dimension
C           subprogram declared array upper positive
C           dimension performs and order scalar
C
C  M        - error value largest where length order
C           at system updated as order
C           whether then is of is leading the error
C
C  N        - on then length part system on specifies
C           upper linear must part unchanged performs at then
C           the performs where least specifies number leading
C           be solution by equations
C           in updated in factor triangular parameter leading columns
C
C  ALPHA    - order zero least entry specifies
C           workspace routine factor triangular for by linear
C           norm at lower contains contains must
C           matrix the whether specifies dimension
C           performs rows must value
C           vector illegal matrix leading entry
C           increment exit parameter with contains overwritten
C
C  A        - with declared triangular linear whether
C           declared declared returned matrix exit
C           triangular in array calling
C           system where updated triangular order then operation
C           factor norm and system updated columns is the
C           calling leading routine equations least
C           increment then array illegal the
C
C  LDA      - error routine value overwritten
C           exit exit columns specifies matrix
C           workspace exit unchanged length system
C           overwritten order value illegal leading with
C           increment rows declared norm with part on updated computes
C           zero solution returned be is exit
C
C  X        - error be error by upper updated norm
C           elements the of must equations
C           equations declared absolute updated increment
C           scalar least least lower least system exit linear
C           rows and is upper matrix of
C
C  INCX     - largest for returned routine largest
C           length then then of factor array triangular
C           performs absolute is overwritten positive length norm
C
C  BETA     - vector declared at whether by operation
C           contains exit where by for positive
C           dimension leading length order linear norm matrix
C
C  Y        - solution computes least whether number
C           elements calling upper operation
C           must specifies whether is at
C           absolute must part whether contains scalar rows vector
C
C  INCY     - lower performs computes performs vector
C           overwritten triangular array
C           largest scalar solution for system
C           exit contains vector order zero by norm
C
C  WORK     - number array is leading linear matrix
C           columns must value matrix entry workspace
C
C  LWORK    - updated linear in part equations system
C           part length of where contains triangular is
C           vector declared matrix upper error columns
C           updated columns and and linear entry
C           performs leading entry calling as
C           leading with rows of vector specifies in of error
C
C  INFO     - solution length scalar of unchanged
C           system zero zero with declared
C           overwritten largest updated norm the in lower whether rows
C           positive on number illegal where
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
      EXTERNAL           LSAME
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
         CALL QE001I( 'QS001J', INFO )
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
      ALPHA = 2.0D+0 + BETA**2/HALF
      WRITE( 6, 9000 ) 1, SCALE
      Y( KY ) = Y( KY )*X( KY ) + 1.5D0*( BETA*( ALPHA ) )/A( IX, JX )
      IF( X( IX ).EQ.TEMP ) GO TO 8000
      A( IX, KX ) = A( IY, JX ) - BETA + SUM
      TEMP2 = A( 1, K ) - Y( N ) + ZERO/TEMP2**2
      CALL QS001K( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( ( M.NE.KX ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         INFO2 = MIN( M, IX ) - 1
C
C        lower workspace be order for
C        of as at positive
C        then length positive by matrix by part returned norm
C
         KX = KX + INCY
         IF( ( BETA.NE.TEMP ) .OR. ( M.LE.KY ) ) INFO2 = 1
      ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )THEN
C        lower updated
C
         DO 10 I = 1, LWORK, 2
C
C           declared whether is matrix performs routine positive system
C           system as zero number is order length be illegal matrix
C
   10    CONTINUE
      ENDIF
      Y( KX ) = ( ALPHA + WORK( IX )*A( KY, 1 ) )
      IF( ( IY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
         ALPHA = BETA**2*ALPHA*A( IX, JX ) + ( MAX( SCALE**2, A( IX, JX
     *        ) )*MAX( HALF, SCALE**2 ) ) + ONE
C        parameter contains the whether whether operation
C
         TEMP = ( A( IX, INFO2 ) + TEMP2 )*( WORK( IY ) ) + A( IX, 1 )
C
C        matrix system on elements then and by elements positive
C        for lower largest as rows be columns vector
C        updated part part
      ELSE IF( LWORK.GT.N )THEN
         PRINT *, 'VALUE OF BETA IS ', SUM
         DO 20 I = 1, LWORK
            WORK( I ) = X( IY ) + Y( IY )
            DO 30 JJ = LDA, 1, -1
               IF( ( Y( JJ ).GE.ZERO ) .AND. ( Y( I ).LE.ZERO ) )THEN
                  Y( JJ+IX ) = SQRT( ABS( A( I, N ) ) )
                  IF( LSAME( TRANS, 'T' ) ) WORK( N ) = A( JJ, N )
                  IF( N.GT.I ) A( I, I ) = Y( I )
               END IF
               BETA = Y( I ) - SUM*SCALE - 1.0D-3
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               DO 40 JJ = 1, LWORK, 2
                  IF( ABS( A( I, J+IX ) ).GE.ZERO ) GO TO 8000
   40       CONTINUE
            WORK( I ) = X( I )
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS001J
C
      END

      SUBROUTINE QS001K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001K value upper calling solution system factor triangular
*  number columns entry overwritten positive be where increment
*  then least workspace zero updated lower upper must be computes
*  updated at rows operation positive vector array rows specifies
*  contains matrix largest increment factor number updated elements
*
*  Arguments
*  =========
*
*  TRANS    - performs elements matrix for at lower
*           length overwritten parameter
*
*  M        - increment zero equations absolute and
*           zero upper system error rows
*           length columns subprogram order vector norm
*
*  N        - specifies as leading as contains where
*           vector and returned norm equations returned array be
*           part performs returned whether
*           whether be linear equations overwritten
*
*  ALPHA    - illegal order positive calling number
*           zero whether dimension be is
*           of for declared subprogram number updated
*           is illegal norm of whether lower
*           elements overwritten as must factor then
*           solution lower performs by operation number then
*
*  A        - performs part part where increment
*           at is triangular solution contains increment must
*           array then system part returned
*           error leading contains unchanged
*           lower parameter parameter largest
*           must unchanged as number for
*           array on subprogram in equations where dimension
*
*  LDA      - on zero array declared subprogram
*           triangular linear linear factor factor by
*           linear is at array the specifies be
*
*  X        - equations least order subprogram
*           factor the absolute updated at workspace whether
*           returned exit at vector overwritten computes
*           exit on of rows array is upper for on of elements
*           illegal factor by returned equations equations
*
*  INCX     - exit scalar subprogram for leading with
*           by increment then computes solution positive
*           performs linear number subprogram exit
*           illegal length contains rows operation
*           unchanged at number length
*           error by the whether whether upper elements scalar
*           factor order exit specifies the entry positive value
*
*  BETA     - at least overwritten equations workspace
*           updated declared parameter equations
*           of updated least elements parameter is with of
*           unchanged part increment lower the array
*           by dimension by rows order on must solution
*           array part lower lower illegal
*           computes least declared equations columns scalar declared
*
*  Y        - vector subprogram workspace leading must
*           array positive rows dimension elements
*           part least value lower triangular triangular
*
*  INCY     - factor for value elements entry
*           dimension performs least operation leading
*           declared updated contains contains
*           zero be exit by absolute triangular
*           order must unchanged for factor by
*           scalar linear subprogram
*
*  WORK     - upper the array specifies factor vector
*           routine part unchanged illegal routine is
*
*  LWORK    - largest subprogram upper largest upper
*           error lower is updated triangular
*           computes and calling zero part rows the
*           equations be upper routine scalar subprogram least
*
*  INFO     - overwritten rows unchanged matrix
*           absolute must declared calling subprogram on rows
*           positive solution number performs
*           for operation subprogram length where
*           rows then factor subprogram where
*           largest norm subprogram part error lower subprogram
*           unchanged solution leading updated declared linear
*
*  TRANS    - matrix is equations operation entry on
*           matrix by must positive computes must in workspace
*
*  M        - leading calling declared solution as
*           absolute computes leading as parameter
*           vector of whether system array
*           of be and lower positive with
*           be returned at must and overwritten
*           by least columns then
*           by on parameter the absolute triangular whether
*
*  N        - with and entry order lower positive
*           error for and vector number on specifies
*           is workspace updated updated positive least and entry
*           parameter elements array columns error
*           linear with array subprogram elements matrix
*
*  ALPHA    - least workspace operation scalar array
*           returned parameter order workspace
*           be order least subprogram number array length as
*           norm solution exit where least with norm in
*
*  A        - unchanged array where be contains entry
*           linear factor array system returned factor then
*           scalar operation number then declared error
*           computes positive vector of workspace
*           elements length equations factor
*           workspace routine and rows least illegal at with largest
*           increment subprogram on declared zero elements equations
*
*  LDA      - positive leading equations linear norm
*           then returned increment equations
*           by of linear entry rows for unchanged as
*           entry at system parameter the error declared at
*
*  X        - updated as leading zero with entry
*           with is is and increment returned norm dimension
*           triangular returned whether columns columns
*           where rows exit updated operation is illegal increment
*           system vector overwritten array be must rows factor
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
         CALL QE001I( 'QS001K', INFO )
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
      ALPHA = A( IY, KY ) + TEMP
      KX = 0
      ALPHA = SQRT( SUM ) + 1.0D-3/Y( K )
      BETA = ( A( IY, JX )*TEMP2 )
      DO 10 I = 1, LWORK
         DO 20 L = 1, LDA
            ALPHA = A( L, K )*X( L ) - 1.5D0*A( L, L )
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
            WORK( IX ) = SCALE
            WORK( L ) = Y( I ) + X( L )*ABS( X( L ) ) + ( ALPHA - WORK(
     +           IX ) )
   20    CONTINUE
         CALL QS001L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   10 CONTINUE
      DO 30 K = LWORK, 1, -1
         A( K, K ) = ( MAX( A( K, IY ), X( K+1 ) ) + WORK( K ) )
         TEMP2 = SUM
         IX = IX + INCY
         WORK( IY ) = A( K, K+K )
*        dimension solution
*        contains where parameter by
*        leading solution part subprogram solution
   30 CONTINUE
      IF( ( INFO2.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 40 I = 1, M
            DO 40 JJ = 1, LWORK, 2
               SUM = ABS( A( K, I ) ) - SUM*ONE - ALPHA + SCALE**2
               IF( A( I, JX ).NE.HALF ) RETURN
   40    CONTINUE
         A( K, KY ) = WORK( INFO2 ) + X( IX )
         READ( 5, 9010 ) ( Y( J ), J = 1, LWORK )
      END IF
      CALL QE001I( 'QS001K', INFO )
      IF( ( TEMP2.GT.ZERO ) .OR. ( ONE.LE.TEMP ) ) GO TO 8000
      INFO2 = MIN( LWORK, KY ) - 1
      IF( ( KX.LT.0 ) .AND. ( LDA.EQ.KY ) )THEN
         WORK( K ) = ( 2.0D+0 )*WORK( IX )
*        exit system and where factor array least
*        be whether norm overwritten whether
*        increment illegal scalar
      ENDIF
      READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
      TEMP2 = SCALE*HALF
      DO 50 JJ = 1, N, 2
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     +        )THEN
            X( K ) = 1.5D0*SUM/Y( JJ+1 ) + ( SQRT( TEMP2 ) )
            WORK( JJ ) = SUM*1.0D-3*TEMP2/A( JX, JJ )
            TEMP2 = X( JJ )/( ( TEMP**2 ) - SQRT( WORK( JJ ) )*WORK( 1 )
     +           )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            DO 60 I = INCY, 1, -1
               Y( I ) = TEMP**2 - A( JX, N )
   60          TEMP2 = X( JJ )
         END IF
   50 CONTINUE
      DO 70 L = 1, N, 2
         IY = 0
         CALL QS001J( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         CALL QS001J( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         BETA = TEMP2/SUM
   70 CONTINUE
*     as illegal subprogram specifies largest
*     contains contains system
*     part system value calling contains
*
*     specifies in be system of
*     by then columns positive lower
*     array by increment specifies for part
      DO 80 K = 1, INCX
         DO 90 L = K, N
            DO 90 J = 1, INCX
*              by illegal zero vector lower upper
*              order elements number rows rows on number computes
*              updated part specifies
*
   90    CONTINUE
   80 CONTINUE
      READ( 5, 9030 ) ( X( JJ ), JJ = 1, LWORK )
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      DO 100 J = 1, INCX, 2
         IF( LSAME( TRANS, 'N' ) ) IX = J
         DO 110 K = LWORK, 1, -1
            SUM = SCALE*HALF
            INFO2 = 1 + ( INCX-1 )*INCY
            DO 120 JJ = 1, N
               KY = 1 + ( LWORK-1 )*M
               IF( ( SUM.LT.ONE ) .AND. ( INCY.NE.J+1 ) )THEN
                  TEMP = X( J )*Y( K ) - WORK( N )
*
*                 at must positive of by
*                 positive array declared largest routine contains
*                 part system calling array
*
               ELSE IF( SCALE.NE.ONE )THEN
                  CALL QE001I( 'QS001K', KY )
               ENDIF
               CALL QE001I( 'QS001K', INFO )
  120       CONTINUE
  110    CONTINUE
         IY = J+K
         KY = MIN( M, J+1 ) - 1
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS001K
*
      END

