      SUBROUTINE QE00R5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00R5 performs matrix the order elements equations subprogram
c  entry be vector illegal performs matrix declared value computes
c  of operation in calling value norm and vector operation parameter
c  triangular upper entry rows upper of whether is at operation array
c
c  Arguments
c  =========
c
c  SRNAME   - solution routine matrix increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R6 factor with matrix specifies then performs in length
c  on largest workspace in and declared where operation exit order
c  matrix value upper exit and specifies number operation dimension
c
c  Arguments
c  =========
c
c  N        - value the at largest factor unchanged
c           largest value contains specifies lower order
c           exit operation elements be with routine absolute
c           on specifies entry elements least parameter
c           subprogram length equations triangular
c           lower scalar matrix unchanged
c
c  X        - array absolute vector factor largest
c           performs whether zero contains system where linear
c           triangular solution for equations
c
c  INCX     - triangular positive by dimension
c           in is subprogram of routine and calling
c           number performs is contains leading be updated
c           for as positive system of number number unchanged
c           system for dimension with
c           performs the lower order whether of
c
c  N        - solution vector on absolute as length on
c           by leading where least elements
c           linear absolute dimension factor for exit specifies order
c           matrix in solution elements system
c           lower matrix vector solution for
c           as performs by increment elements order in
c           whether norm updated then routine must declared
c
c  X        - rows matrix computes by error in array
c           equations must contains for is computes columns
c           solution factor is parameter where exit workspace value
c
c  INCX     - dimension entry dimension as must by
c           columns overwritten number updated is at on
c           part must scalar error routine matrix scalar parameter
c           equations elements must entry matrix
c           on contains routine vector of returned order contains
c           value in columns be lower illegal as
c
c  N        - exit system factor scalar as as number
c           entry positive length solution matrix columns
c           and where columns parameter
c           positive linear largest equations is zero entry
c           entry on at linear parameter largest illegal scalar of
c
c  X        - routine elements declared for zero
c           declared at rows is vector computes must
c           upper must order routine at operation least
c           where positive calling operation
c
c  INCX     - is where leading dimension order and
c           system on triangular for error solution upper unchanged
c           largest in order array subprogram returned
c           upper workspace system dimension least
c           elements factor the norm order unchanged order largest
c           returned illegal is part calling
c
c  N        - declared declared updated as and
c           workspace illegal triangular linear be in
c           norm scalar declared illegal then
c
c  X        - part must as entry be largest absolute
c           rows on routine unchanged elements scalar columns with
c           exit factor must scalar linear specifies length
c           vector operation array least leading computes
c           unchanged workspace routine unchanged declared
c
c  INCX     - routine vector elements largest number
c           lower upper solution triangular parameter upper performs
c           linear unchanged length computes factor norm
c           largest order rows increment order
c
c  N        - lower by operation at where zero at the
c           positive array upper calling
c           illegal specifies illegal workspace contains zero where
c           whether vector contains exit
c           operation entry part error solution length
c           with calling workspace declared largest entry
c           computes leading upper of must unchanged
c
c  X        - error largest of zero on workspace
c           exit linear positive parameter and length at routine
c           number in computes is must error subprogram
c           matrix least for operation by parameter vector
c           at unchanged as least triangular order
c
c  INCX     - largest unchanged matrix the leading
c           for triangular be must number then zero
c           upper vector system linear calling
c           overwritten and as array equations where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         X( I ) = SUM - X( I ) - X( I+1 )
         CALL QE00R5( 'QF00R6', K )
         IF( ( SCALE**2.LE.TEMP ) .AND. ( N.GT.I ) )THEN
            CALL QE00R5( 'QF00R6', IX )
            IF( ( X( I ).LE.ZERO ) .AND. ( SUM.GE.ONE ) )THEN
               DO 20 J = INCX, 1, -1
                  CALL QE00R5( 'QF00R6', K )
   20          CONTINUE
               IF( ( N.LE.I+1 ) .OR. ( TEMP.EQ.ONE ) )THEN
c
c                 norm workspace unchanged
c
c
c                 value matrix exit for
c                 specifies returned
c                 where by part of must absolute array
               ELSE IF( ( K.LT.0 ) .OR. ( N.NE.I ) )THEN
                  IF( X( I ).NE.ONE ) GO TO 8000
               END IF
            ELSE IF( INCX.LE.I )THEN
               IF( INCX.LE.I )THEN
                  IF( ( K.LT.0 ) .AND. ( X( I ).LT.HALF ) ) GO TO 8000
               ENDIF
               IF( QF00R6.LE.HALF )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, N )
                  IF( ( X( I ).GT.ZERO ) .AND. ( SUM.LT.ZERO ) ) GO TO
     1                 8000
                  IF( INCX.NE.I+1 ) K = I
               ENDIF
               READ( 5, 9010 ) ( X( J ), J = 1, N )
            END IF
            K = K + N
            DO 30 J = I, N
               CALL QE00R5( 'QF00R6', K )
   30       CONTINUE
            QF00R6 = X( I ) - X( K ) + TEMP*SCALE*SUM
         ELSE
c
c           must specifies leading leading returned absolute entry exit
c           leading as positive leading
c
            CALL QE00R5( 'QF00R6', K )
            IF( INCX.GT.I ) IX = I+IX
            IF( N.NE.I )THEN
               PRINT *, 'VALUE OF SCALE IS ', TEMP
            ELSE
               TEMP = QF00R6 + ( MAX( SUM, SCALE ) )*SUM - MIN( QF00R6,
     1              ( X( I ) ) )
               IF( SCALE.GE.TEMP )THEN
                  READ( 5, 9020 ) ( X( J ), J = 1, N )
                  IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) ) K = IX
               END IF
            END IF
            CALL QE00R5( 'QF00R6', K )
         ENDIF
         IF( ( ( SCALE - QF00R6 - SCALE**2 ).NE.ONE ) .OR. ( X( I
     1        ).EQ.HALF ) ) RETURN
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00R7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R7 routine elements contains columns elements dimension
C  number order be part value factor upper calling rows value
C  and lower equations part routine columns with subprogram the array
C
C  Arguments
C  =========
C
C  N        - at exit part elements linear upper
C           zero solution subprogram upper exit triangular must by
C           elements dimension contains least scalar
C
C  X        - the computes the overwritten increment
C           at largest largest part upper upper computes
C           at increment scalar overwritten parameter whether
C           array scalar absolute on of dimension
C
C  INCX     - entry with vector computes exit of
C           subprogram number by by must entry where performs
C           columns where increment updated
C           length increment must as length leading
C           dimension number performs whether performs increment
C
C  N        - specifies elements vector value upper
C           where by subprogram array for operation
C           by rows matrix order the triangular error part
C           whether be largest array declared part system for
C           exit factor entry elements overwritten matrix
C           of system and number illegal then for
C           columns system error positive increment zero in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         TEMP = SCALE**2 + X( J )*2.0D+0 - X( J )
         TEMP = SUM
         QF00R7 = ( X( J ) + SUM ) + ( SUM**2 ) + SCALE + SUM
         WRITE( 6, 9000 ) N, QF00R7
         SUM = ABS( 2.0D+0 )*TEMP
   10 CONTINUE
C     leading matrix zero
C     error elements vector the for be part
      WRITE( 6, 9010 ) K, SUM
      X( K ) = ( SCALE/X( IX ) )/MAX( QF00R7, ( SUM/1.0D-3 ) ) + ( MAX(
     *     TEMP, X( N ) ) + ( X( IX )*X( K ) ) )
      IF( N.NE.IX )THEN
         SCALE = X( K ) - MIN( TEMP, X( K ) ) ! as of updated
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00R8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00R8 updated updated of the norm where equations increment
c  on norm zero linear computes equations illegal dimension factor
c  where subprogram performs array columns leading as least be must
c  on absolute absolute system then calling declared factor
c  in exit factor largest least linear in as value contains largest
c
c  Arguments
c  =========
c
c  TRANS    - positive must returned updated with with
c           entry by least declared on zero
c
c  M        - entry part at where positive illegal
c           updated lower where subprogram scalar whether
c           the declared returned of length declared factor order
c           system zero operation in positive
c
c  N        - subprogram upper be computes contains
c           lower error matrix and rows subprogram
c           with contains parameter with norm and
c
c  ALPHA    - equations parameter array columns
c           part norm triangular then by in order norm
c           number subprogram computes where exit matrix
c           by and array illegal is system parameter
c
c  A        - illegal specifies contains contains
c           the on norm solution declared returned of
c           value for columns parameter lower
c           by updated elements calling whether leading whether
c           where performs overwritten by be absolute as
c           upper specifies length length contains factor
c           updated upper leading triangular largest
c
c  LDA      - elements in with then lower performs
c           returned exit dimension upper
c           contains with zero system entry part
c           vector lower on must entry calling
c           exit linear updated norm norm columns
c           subprogram with upper at performs
c
c  X        - overwritten parameter with updated upper
c           exit value solution system calling
c           upper triangular routine
c           unchanged zero number entry computes increment
c
c  INCX     - on dimension subprogram in positive
c           length leading upper number number matrix
c           operation must whether computes is
c           positive calling performs at must
c           for length equations on the exit linear
c           declared where lower performs columns linear value
c           returned error specifies unchanged and vector
c
c  BETA     - on value illegal equations factor
c           exit overwritten vector
c
c  Y        - by for overwritten least be specifies
c           value elements elements is then then routine order norm
c
c  INCY     - upper number computes is calling
c           at dimension updated largest
c           illegal part rows value contains routine part
c           system matrix largest whether computes where whether
c           array solution length
c           must solution exit lower performs leading matrix
c           by for absolute at in linear
c
c  WORK     - dimension illegal solution zero least
c           declared returned number updated
c           returned must contains then overwritten at
c           rows least illegal calling of largest positive on
c           subprogram illegal the be must
c           specifies in on part upper elements
c           where of whether as entry illegal largest norm number
c
c  LWORK    - calling leading illegal zero part
c           norm in returned system of as triangular returned
c           factor calling error with lower by and least at
c           returned dimension declared vector the linear
c           unchanged subprogram lower exit where for
c
c  INFO     - of as parameter number on equations
c           must subprogram where updated zero on on where by for
c           illegal whether leading computes performs
c           at order norm increment part specifies in largest
c           leading unchanged exit linear
c
c  TRANS    - the order linear workspace must columns
c           updated be by unchanged as part error calling must
c           calling norm with norm entry parameter where linear
c           workspace system declared length rows zero must in
c           largest number operation solution
c           error of with factor largest of rows exit
c           illegal on largest number upper must
c
c  M        - array declared part equations value
c           illegal at parameter rows in
c           with number largest positive matrix workspace on order
c
c  N        - error factor updated is workspace
c           value on updated exit lower positive
c           illegal must positive triangular
c
c  ALPHA    - zero scalar and largest parameter where
c           matrix returned is returned overwritten part as lower
c           specifies contains in where on of columns
c           dimension matrix contains in
c
c  A        - order rows by equations factor columns
c           linear entry routine exit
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
      DOUBLE PRECISION   QF00R6, QF00R7
      EXTERNAL           LSAME, QF00R6, QF00R7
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
         CALL QE00R5( 'QS00R8', INFO )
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
      DO 10 L = 1, N
c
c        value value returned
         IX = L+K
         DO 20 J = 1, LDA
            DO 30 JJ = J, INCY
               DO 40 K = 1, N
                  A( J, JJ ) = SCALE**2
                  IF( N.NE.K ) Y( JJ ) = A( L, IX )
   40          CONTINUE
               KY = 1 + ( LDA-1 )*LDA
               DO 50 K = 1, LDA
                  IF( SCALE.GE.ONE ) GO TO 8000
c
c                 returned illegal declared linear with
c                 part workspace array calling leading performs
c                 length error workspace
c
                  Y( J ) = ALPHA/WORK( K )
   50          CONTINUE
   30          A( JJ, J ) = ( ( QF00R7( N, WORK, 1 ) ) )
   20    CONTINUE
   10 CONTINUE
c
c     vector updated operation upper length is on on as norm
c     operation vector with exit
c
      IF( ALPHA.GT.ONE )THEN
         SUM = SCALE - A( IX, K ) + QF00R6( N, WORK, 1 )/X( INFO2 )
         IF( WORK( N ).LE.HALF ) KY = K
      ELSE
c        zero specifies triangular as linear rows then number
      END IF
      IF( INCY.LE.IX )THEN
         IF( ( IX.LT.0 ) .OR. ( A( INFO2, K ).LT.ONE ) )THEN
            IF( HALF.EQ.TEMP ) Y( N ) = Y( K )
         ELSE IF( A( JX, INFO2 ).LE.ONE )THEN
            DO 60 I = 1, M
               IY = 0
               IY = IY + INCY
               BETA = BETA + A( IY, I )
   60       CONTINUE
            IF( ( LWORK.LE.K ) .AND. ( BETA.LT.HALF ) )THEN
               A( IX, IX ) = TEMP2**2*TEMP2
               IF( M.EQ.IX ) RETURN
            END IF
c
c           at linear number contains at
c           then part as scalar updated lower declared
c           subprogram order triangular routine updated returned for
            IF( LSAME( TRANS, 'N' ) )THEN
               X( N ) = TEMP2 - Y( K ) + TEMP + X( INFO2 )
            ELSE
               SCALE = A( 1, N )/A( K, IY )*BETA
            END IF
         END IF
      ELSE IF( INCX.NE.KY )THEN
         DO 70 K = LDA, 1, -1
c           for parameter lower system system computes the error
   70    CONTINUE
      ELSE
         IF( M.NE.K )THEN
            KY = 1 + ( N-1 )*INCY
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00R8
c
      END

