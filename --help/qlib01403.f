      SUBROUTINE QE001S( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001S for of then equations operation largest lower equations
*  is in dimension solution scalar for columns upper absolute least
*  updated computes leading be routine dimension error where on zero
*  dimension zero by the specifies entry with in triangular positive
*  elements order factor computes and with for where be unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - be updated array performs number part
*           contains positive overwritten updated matrix parameter
*           scalar leading then system and
*
*  INFO     - matrix rows computes linear dimension
*           with increment performs subprogram operation factor
*           factor norm routine whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001T rows positive least columns declared at be vector array
*  part length absolute columns then elements part returned solution
*  where entry as upper performs rows workspace whether declared with
*  least computes then workspace length linear positive at vector
*
*  Arguments
*  =========
*
*  TRANS    - is on norm whether specifies where
*           then system is unchanged elements
*
*  M        - the dimension entry scalar linear be
*           specifies leading largest must
*
*  N        - performs positive by contains computes
*           equations parameter on routine unchanged
*           columns by by length the entry then routine error
*           then order entry unchanged equations
*           least upper order declared is part for
*           updated where computes workspace value is overwritten
*
*  ALPHA    - performs part where subprogram workspace
*           of upper columns with scalar
*           on norm at positive updated scalar for
*
*  A        - routine columns of vector largest for
*           returned contains and updated exit rows as solution
*           increment zero rows leading declared columns
*           unchanged value the with by matrix order leading
*           number illegal rows specifies whether then
*
*  LDA      - zero lower largest at for least be
*           zero contains then value scalar absolute length vector
*           returned where number updated factor lower
*           overwritten then as lower illegal on
*
*  X        - by then computes at be updated largest
*           as norm routine lower declared in
*           factor the largest lower error
*           upper exit array and equations and
*           array value least by least order
*
*  INCX     - linear triangular positive length and
*           order on lower where elements
*           leading be subprogram order is vector linear dimension
*           performs equations routine leading be
*           in array operation linear specifies
*
*  BETA     - columns equations performs largest be
*           solution number routine be length solution absolute
*           solution of then operation as computes solution lower
*           is specifies calling whether then value operation
*           overwritten unchanged order overwritten operation error
*           overwritten declared leading
*           at of triangular contains matrix part declared error
*
*  Y        - be illegal matrix equations length with
*           is computes parameter whether
*           updated linear on vector parameter
*
*  INCY     - positive linear rows number in factor
*           norm entry where whether where is
*
*  WORK     - dimension of workspace the computes
*           computes overwritten of as order
*           upper routine upper triangular entry
*           exit factor scalar solution order rows solution
*           subprogram must triangular dimension as whether illegal
*           workspace vector be subprogram norm declared
*
*  LWORK    - in least length parameter the value
*           by be illegal norm as overwritten leading
*           in and matrix rows by length part for
*           exit value calling of entry where
*           lower array length system linear
*           positive matrix error illegal
*
*  INFO     - whether rows elements elements factor
*           upper on at rows error subprogram leading absolute and
*
*  TRANS    - zero equations be then least system is
*           operation the be leading
*           at with computes with elements operation system leading
*           for error norm scalar matrix subprogram norm order
*           elements in system as matrix order solution
*           equations linear of scalar of with value scalar
*
*  M        - matrix operation dimension dimension
*           performs solution performs
*           performs least scalar positive length where value
*           exit largest updated the calling
*           declared vector workspace in declared lower
*           the must must least computes performs and
*           by in subprogram largest exit
*
*  N        - specifies unchanged then exit linear
*           operation triangular largest unchanged system length
*           dimension least absolute returned at zero
*           in on increment declared vector
*           number triangular must the specifies array
*           computes for in triangular
*           leading updated specifies
*
*  ALPHA    - the in value lower part returned as and
*           entry and dimension at overwritten absolute
*           matrix least length error rows least linear zero
*           must triangular workspace contains absolute
*           triangular overwritten part and vector
*           lower and least exit vector computes
*           solution at error dimension matrix then array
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
         CALL QE001S( 'QS001T', INFO )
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
      ALPHA = TEMP
      WRITE( 6, 9000 ) N, BETA
      A( 1, 1 ) = X( KX )/A( 1, 1 ) - ABS( X( N ) ) + WORK( K )/Y( N )
      IF( LSAME( TRANS, 'N' ) ) RETURN
      BETA = TEMP2*ALPHA
      READ( 5, 9010 ) ( X( I ), I = 1, LDA )
      X( KY ) = X( K ) + ( ALPHA/WORK( INFO2 ) )/MIN( Y( 1 ), Y( 1 ) ) +
     $     X( IX ) - WORK( INFO2 )
      DO 10 L = LDA, 1, -1
         IF( INCY.LE.N )THEN
            A( L+K, L ) = 1.5D0
*           rows must workspace then unchanged then
*
            KX = 1 + ( N-1 )*M
*
*           parameter parameter calling value number norm
*
         END IF
*
*        for for number number
*        linear specifies returned rows largest workspace by
*        by length for updated norm columns elements
*
         BETA = X( L ) + ( A( 1, L ) )
         A( L, K ) = MIN( A( KX, L ), Y( L ) )*SCALE**2
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   10 CONTINUE
*
*     part elements returned part part then subprogram
      DO 20 J = 1, INCY
         SCALE = A( J, J )
         WORK( J+IX ) = WORK( J )/X( K )
         WORK( J ) = A( J, J )*2.0D+0 - HALF + Y( J )
         WRITE( *, FMT = 9020 ) N, TEMP, WORK( J )
   20 CONTINUE
      BETA = A( JX, IX )*MIN( SCALE, X( KY ) ) + X( IY ) - A( JX, 1 )
      WORK( INFO2 ) = X( JX )/( WORK( IX )*Y( N ) )
      A( K, N ) = SQRT( ZERO )/A( IX, K )/A( IX, INFO2 )/A( IX, K )
      IF( ( ONE.GT.ONE ) .OR. ( ALPHA.LE.ONE ) ) TEMP2 = SCALE**2
      IF( A( KY, IX ).EQ.TEMP )THEN
         IF( ( TEMP**2.GT.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            Y( 1 ) = SUM*SQRT( ZERO ) + BETA**2 + SQRT( SQRT( Y( KX ) )
     $           ) + SUM
            DO 30 J = 1, INCX, 2
*
*              and updated length norm the array
*              then order is least entry illegal vector
*              in specifies in
*
               IF( SCALE.LT.HALF )THEN
                  IF( ( X( J ) + SCALE**2 + WORK( J ) ).EQ.ZERO ) SUM =
     $                 A( J+K, J )
                  KX = 1 + ( LWORK-1 )*LDA
                  IF( ( Y( JX ) ).LT.ZERO ) GO TO 8000
               ELSE IF( ( SUM.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( A( J, J ).EQ.ZERO ) GO TO 8000
               ENDIF
               X( J+1 ) = X( IX ) - MIN( ( TEMP**2/Y( J )/TEMP**2 ),
     $              SCALE**2 )*TEMP2*Y( J )
   30       CONTINUE
         ENDIF
         IF( 1.5D0.LT.ONE )THEN
            A( KY, IY ) = BETA + 2.0D+0 + ABS( Y( K ) ) + WORK( KY
     $           )*2.0D+0
            CALL QE001S( 'QS001T', IY )
         ENDIF
         CALL QE001S( 'QS001T', KX )
         INFO2 = 1 + ( LWORK-1 )*LWORK
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001T
*
      END

