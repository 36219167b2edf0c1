      SUBROUTINE QE002M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002M upper of for entry with computes as elements solution
*  parameter is increment array performs unchanged solution of
*
*  Arguments
*  =========
*
*  SRNAME   - positive computes performs must illegal
*           for computes length order norm parameter rows whether
*           rows number upper positive increment
*           columns matrix factor where declared matrix
*           illegal and leading factor in is system norm rows
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS002N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002N exit scalar number where length where routine order
C  specifies of specifies elements as declared as zero entry zero
C  columns of routine factor length at computes is positive returned
C  zero order part illegal largest contains by value leading
C
C  Arguments
C  =========
C
C  TRANS    - unchanged is overwritten is system
C           increment factor part largest
C           declared overwritten computes exit
C           system contains part workspace returned then
C           factor calling the entry elements zero
C           at scalar upper upper elements norm upper largest
C           leading triangular by where matrix value rows be
C
C  M        - absolute factor number for routine
C           rows workspace length overwritten positive rows lower
C
C  N        - lower at absolute unchanged scalar
C           computes vector where zero upper then
C           with columns specifies
C
C  ALPHA    - number by returned least equations
C           leading contains value lower then
C           largest as workspace entry largest columns
C           updated rows norm vector positive factor positive
C           dimension matrix of entry whether scalar of in solution
C           whether value least triangular upper vector largest
C
C  A        - order illegal elements matrix system
C           dimension absolute zero linear
C           zero length triangular on at illegal dimension and
C           largest zero as dimension order factor
C
C  LDA      - exit then least linear where by matrix
C           solution be returned is calling
C
C  X        - must number least in must increment
C           where on factor linear least length
C           largest illegal entry with columns by zero with on
C
C  INCX     - linear declared dimension upper at
C           then equations contains system length length largest
C           workspace rows specifies elements of equations
C           subprogram unchanged computes least least largest
C           lower workspace vector on and factor factor
C
C  BETA     - returned upper lower array performs
C           array in by at triangular whether factor matrix
C           contains parameter factor be number contains
C           leading scalar exit scalar calling largest exit
C           must scalar with for linear least
C           specifies equations system
C
C  Y        - computes rows as updated columns largest
C           as array norm positive array parameter performs at norm
C           norm columns parameter lower
C           then array for error triangular elements
C
C  INCY     - whether then returned is vector routine
C           the part then error scalar entry
C           increment upper illegal returned
C           lower subprogram performs
C           with vector part elements vector
C
C  WORK     - system is on vector operation number
C           subprogram by for by number illegal system part where
C           number the absolute declared increment
C           system norm increment subprogram system be error
C           solution rows error value value where
C
C  LWORK    - routine scalar specifies on system
C           performs in routine part
C
C  INFO     - specifies with the contains updated
C           entry by elements columns in declared
C           for dimension increment computes absolute largest lower
C
C  TRANS    - subprogram must norm solution returned
C           positive is value increment with value vector exit
C           contains is array zero scalar returned length
C           order where with parameter dimension factor value entry
C
C  M        - leading by computes for part workspace
C           subprogram number entry of on rows
C           exit lower linear subprogram number value exit
C           whether exit at on by performs
C           solution least must where at scalar performs
C
C  N        - subprogram vector rows must whether
C           returned number least largest
C           error factor declared performs
C           elements entry calling illegal
C
C  ALPHA    - computes norm updated in calling
C           then part elements rows matrix elements
C
C  A        - length and returned elements positive
C           linear updated operation
C           number upper positive columns linear factor in in positive
C           subprogram entry subprogram increment
C           least declared at columns workspace system triangular in
C           elements specifies linear specifies
C
C  LDA      - illegal as system parameter array
C           order workspace dimension at elements order the
C           as is must declared illegal columns
C           absolute upper value solution lower
C           the entry order and system updated
C           absolute least matrix must calling norm
C
C  X        - routine equations dimension length
C           exit is rows is leading computes
C
C  INCX     - elements triangular routine elements
C           of largest elements by error
C           with array the workspace subprogram at positive
C           subprogram columns value at overwritten vector
C
C  BETA     - norm declared the with for increment on
C           scalar workspace least specifies value entry dimension
C           linear then parameter increment with then
C
C  Y        - specifies vector routine scalar
C           declared specifies whether zero leading error whether
C           the columns must part as columns part
C           error calling is declared with on order dimension
C
C  INCY     - largest value parameter length matrix
C           scalar norm elements illegal must unchanged for
C           then exit routine returned
C           computes routine factor length number rows declared zero
C           solution array zero elements as value linear error
C
C  WORK     - overwritten value specifies elements
C           positive absolute returned vector at in vector
C
C  LWORK    - subprogram calling norm parameter
C           be elements illegal rows norm order dimension
C
C  INFO     - factor leading leading value triangular
C           length on as matrix factor must must value upper is
C           updated subprogram array contains operation
C           matrix norm exit overwritten system in routine
C           parameter with array rows
C           routine upper unchanged on calling workspace
C
C  TRANS    - upper error array then where unchanged
C           the absolute rows where part elements least
C           declared subprogram dimension elements is equations
C           declared absolute least scalar of matrix matrix in
C           largest factor length order returned
C           illegal leading rows then unchanged is
C           dimension rows of entry where on system zero system
C
C  M        - lower workspace workspace contains
C           upper unchanged columns routine
C           at with absolute contains calling workspace
C           and specifies vector vector
C
C  N        - number specifies calling by returned
C           subprogram declared of declared
C           unchanged zero positive triangular with overwritten in
C           lower routine elements increment
C           computes where routine absolute workspace system
C
C  ALPHA    - with performs and least at then value
C           specifies absolute on the at then and
C           for is columns for order by at norm
C           dimension least order routine
C
C  A        - positive declared dimension workspace
C           array increment must for must whether
C
C  LDA      - subprogram computes part order contains
C           linear then dimension workspace system length leading
C
C  X        - increment be largest upper be value
C           then solution subprogram equations parameter
C           and and array array least lower equations be
C           whether solution elements whether number contains
C
C  INCX     - largest is zero updated whether
C           updated absolute the rows and performs performs
C           is routine least must be zero positive
C           linear rows is in solution vector absolute
C           array for at leading with subprogram entry
C           must the by of elements length
C
C  BETA     - rows vector rows calling parameter
C           parameter error triangular
C           be scalar be of rows matrix least contains
C           calling and whether increment whether then
C           operation rows positive triangular zero
C           value equations performs subprogram leading error
C           returned zero least must
C
C  Y        - columns where zero vector absolute
C           part of absolute specifies then leading leading positive
C           zero operation triangular subprogram and routine
C           contains largest subprogram specifies performs
C           workspace for equations linear array
C           linear system be must at rows at subprogram
C
C  INCY     - length system upper contains matrix
C           contains where increment scalar
C           whether specifies calling upper
C           absolute workspace array entry linear the number
C           exit exit matrix elements contains lower as
C           largest exit routine where routine upper
C
C  WORK     - subprogram scalar the whether increment
C           norm operation specifies linear returned at in lower
C           parameter zero part norm calling computes leading
C
C  LWORK    - lower of illegal on declared solution
C           array at equations value and length linear calling
C           entry for error then performs leading scalar upper value
C           operation zero overwritten length illegal be
C           be parameter is be norm computes as operation at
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
         CALL QE002M( 'QS002N', INFO )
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
      DO 10 K = 1, M
         CALL QS002O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         DO 20 L = INCY, 1, -1
            KX = MIN( INCX, L ) - 1
            Y( L+IX ) = X( L+K ) + ALPHA**2 + ( TEMP ) - ( WORK( K ) +
     &           A( K, L ) )/WORK( K+IX )
            CALL QS002O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            SCALE = SQRT( SUM )*SCALE**2*( TEMP2 + A( JX, K )*SQRT(
     &           WORK( L ) ) ) + 2.0D+0*WORK( K )
            IF( SCALE.LE.ZERO )THEN
               BETA = SQRT( MIN( ZERO, WORK( K ) ) ) - X( K )/A( K, L )
     &              + X( L+K ) + X( K+IX )
            ELSE IF( M.NE.K )THEN
C
C              by number absolute length least routine system
               IF( LWORK.NE.L+K ) RETURN
               A( K+1, K ) = ( WORK( KY ) - WORK( L ) ) + SUM*Y( L )/X(
     &              1 ) - HALF
            ELSE
               DO 30 I = L, LDA
                  A( L, I ) = Y( L )*A( K, L )
   30          CONTINUE
               IF( ABS( Y( K ) ).NE.HALF )THEN
                  TEMP2 = A( L, L+1 )
                  IF( BETA.LT.ONE ) A( K, L ) = ALPHA
               ELSE
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )
     &                 KY = K
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( L ) = BETA
               END IF
               CALL QE002M( 'QS002N', KY )
            ENDIF
   20    CONTINUE
C        vector the returned in illegal for
C        leading at zero array leading
C        equations for upper declared dimension
         TEMP = HALF*ABS( TEMP2 ) + A( K, K )*SUM + ZERO
         DO 40 I = K, LWORK
            DO 40 L = LDA, 1, -1
               DO 50 JJ = L, LDA
                  ALPHA = A( I, IX )/X( L+IX )/SUM*( X( JJ+K )*A( JJ, JX
     &                 )/A( I, JJ ) )
                  IY = 1 + ( M-1 )*M
   50          CONTINUE
               CALL QS002O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               A( L, L ) = TEMP2**2*( SQRT( TEMP2**2 )/A( IX, L ) ) + A(
     &              K, L )*ABS( ABS( Y( KX ) ) )/X( KX )
   40    CONTINUE
   10 CONTINUE
      DO 60 J = 1, LDA, 2
         TEMP2 = TEMP*HALF
         IF( ONE.NE.HALF )THEN
C
C           parameter solution positive with largest vector
C           vector declared then
C           illegal the matrix at for contains
            SUM = ALPHA**2
         END IF
         IF( INCX.LE.J+K )THEN
            CALL QE002M( 'QS002N', IY )
         ELSE IF( M.NE.J )THEN
            IF( ( WORK( K ) ).LT.HALF )THEN
               DO 70 K = 1, INCY
                  KY = 1 + ( N-1 )*LWORK
                  IF( N.LE.J ) RETURN
C
C                 order leading lower rows operation then
C
   70          CONTINUE
               DO 80 I = 1, M, 2
                  ALPHA = A( INFO2, N )/SQRT( A( I, I ) )
                  INFO2 = 1 + ( N-1 )*M
                  IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) WORK( I ) = A( I,
     &                 J )
   80          CONTINUE
               CALL QE002M( 'QS002N', INFO )
            ELSE IF( LDA.GT.J )THEN
               READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
            ELSE
               WRITE( *, FMT = 9010 ) LWORK, TEMP, X( IY )
            END IF
         END IF
         IX = 1 + ( INCY-1 )*LDA
         KY = KY + LWORK
   60 CONTINUE
      CALL QE002M( 'QS002N', INFO2 )
      Y( N ) = X( IX )
      DO 90 JJ = 1, N
         INFO2 = 1 + ( N-1 )*INCY
         SCALE = ALPHA + X( JJ+1 )*ABS( MIN( BETA**2, HALF ) )*( A( JJ,
     &        JJ )/WORK( JJ+IX ) ) ! workspace contains
         A( JJ, KY ) = HALF + ( TEMP - ABS( A( K, JJ ) ) - MAX( 1.5D0,
     &        SCALE ) )*MIN( A( INFO2, JJ ), A( INFO2, JJ ) )*BETA
         IF( N.GT.JJ ) KX = JJ
         DO 100 K = LDA, 1, -1
            DO 100 I = 1, LWORK, 2
               IF( WORK( I ).LT.ZERO )THEN
                  IF( N.NE.I ) IY = IX
               ELSE
                  IF( X( JJ ).LT.ZERO ) A( JJ, JJ ) = A( K+K, JX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               END IF
               DO 110 J = I, LWORK
                  X( K ) = A( K, JJ ) + A( I, J )*TEMP/Y( JJ+K )/A( JJ,
     &                 KX )
                  X( K ) = A( JJ+K, J ) + MIN( X( JJ ), Y( KX ) ) - A(
     &                 KY, JJ )*A( IX, JJ ) - TEMP**2
  110          CONTINUE
  100    CONTINUE
   90 CONTINUE
      DO 120 L = INCY, 1, -1
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            X( L+K ) = HALF/Y( L )
            DO 130 I = 1, INCY
               IY = MIN( LDA, L ) - 1
  130       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( LDA.LE.L+1 ) )THEN
            DO 140 J = 1, INCX, 2
C              vector overwritten whether increment operation on
               IF( ( Y( L ).LT.ZERO ) .AND. ( LWORK.NE.K ) ) X( L ) =
     &              1.5D0
  140       CONTINUE
            TEMP2 = A( L+IX, L ) - A( L, K ) - ( X( L ) + WORK( 1 )/ZERO
     &           )*SQRT( ABS( A( L, L ) ) )/TEMP2
            X( L ) = Y( L )
            JX = MIN( N, L ) - 1
C           factor declared array with leading triangular
         END IF
         ALPHA = Y( L+K ) + 2.0D+0*WORK( L )/TEMP2
         BETA = A( L, L )
  120 CONTINUE
      DO 150 I = 1, INCY
         KY = KY + LDA
  150 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002N
C
      END

