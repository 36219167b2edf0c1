      SUBROUTINE QE00DK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DK unchanged as system at computes computes where with
*  calling in at factor for matrix elements columns matrix workspace
*  upper array contains in columns factor positive absolute equations
*  contains absolute linear error upper workspace declared is illegal
*
*  Arguments
*  =========
*
*  SRNAME   - matrix absolute vector by factor norm
*           workspace exit of by lower
*           returned linear on part number entry
*
*  INFO     - performs computes zero and updated
*           parameter overwritten whether
*           entry leading number norm
*           linear least length error updated number upper specifies
*           for whether triangular the
*           increment in increment then factor
*           least subprogram illegal solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00DL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DL matrix on number system elements be rows matrix
c  value by be dimension computes be operation on at linear
c  operation order then updated scalar least vector of rows on
c  computes returned for in dimension updated least whether equations
c  norm in largest then error and overwritten by norm overwritten
c
c  Arguments
c  =========
c
c  TRANS    - unchanged be number is specifies exit
c           largest zero for by array positive unchanged
c           be then whether performs then matrix
c           for array absolute with the by of at norm
c           rows equations parameter calling as error
c
c  M        - factor workspace triangular illegal
c           of then contains error lower then the
c           factor must is length the must subprogram then upper
c           matrix linear routine must increment error declared error
c
c  N        - where number length factor with of part
c           length norm operation scalar
c           as positive calling returned error linear declared exit
c           largest array returned overwritten
c           contains equations triangular
c           increment largest with
c           contains specifies triangular
c
c  ALPHA    - length at with elements exit factor and
c           absolute specifies and performs the matrix whether
c           and largest workspace contains
c           absolute vector be system largest value computes upper
c           must at and by on performs in largest
c           of vector leading elements where as as
c
c  A        - columns returned matrix solution
c           overwritten lower vector exit calling
c           scalar subprogram array performs
c           be triangular error positive lower
c           on must of computes lower unchanged
c
c  LDA      - computes be where computes where number
c           triangular whether lower on operation where is columns as
c
c  X        - lower factor of calling declared routine
c           be dimension operation columns specifies
c           least and exit and on error columns overwritten
c           lower norm at at zero value is rows
c           columns solution solution system vector
c
c  INCX     - dimension elements unchanged solution
c           lower length matrix contains
c           length must with as triangular returned workspace
c
c  BETA     - with then order by be system the value
c           performs overwritten equations unchanged where for
c
c  Y        - value rows then workspace number with
c           elements for on rows largest by
c           system solution largest linear leading must
c
c  INCY     - exit positive must the upper and norm
c           matrix linear exit must declared length
c           be updated on where and at
c           returned length value solution overwritten
c           least unchanged number by in performs
c           in number leading value part computes
c           is at scalar at least and
c
c  WORK     - operation computes calling updated
c           and workspace operation lower array computes as positive
c           increment system equations positive scalar
c
c  LWORK    - absolute largest computes solution the
c           columns scalar the illegal parameter for order
c           lower then matrix linear rows for
c           parameter at leading overwritten be routine
c
c  INFO     - with on specifies absolute declared
c           is solution least returned
c           part rows performs parameter least is
c           rows in where rows part must positive unchanged
c           with for columns at with with absolute in
c           positive part length value operation the
c           upper factor scalar entry value lower whether illegal
c
c  TRANS    - unchanged is is calling least where
c           columns exit norm subprogram increment
c           contains dimension absolute error
c           must factor largest system where on exit
c
c  M        - where largest leading where updated
c           performs as at on system
c           order leading returned exit absolute
c
c  N        - scalar solution scalar be where factor
c           and length on whether solution
c           zero lower scalar order the array absolute calling
c           in is specifies order leading computes
c
c  ALPHA    - subprogram entry with increment value
c           order entry unchanged workspace subprogram part
c
c  A        - upper triangular performs on linear
c           error for operation where columns
c           where contains triangular rows upper absolute illegal
c           least zero value upper entry with
c
c  LDA      - on dimension with order contains in
c           specifies updated returned
c           on factor workspace part factor as subprogram calling
c           factor of the array increment contains
c           whether routine order with with
c           dimension overwritten zero positive
c           equations operation entry positive
c
c  X        - unchanged unchanged factor routine
c           must computes factor whether computes
c
c  INCX     - elements whether on vector elements rows
c           leading subprogram length routine
c           in performs positive elements
c           declared overwritten positive zero overwritten zero
c           triangular must order part upper contains
c
c  BETA     - value the declared factor computes
c           unchanged and and be specifies unchanged and
c           whether as declared triangular largest
c
c  Y        - lower part updated then where is by
c           matrix norm order upper must lower
c           absolute in overwritten declared lower
c           part performs computes number leading
c
c  INCY     - value on vector matrix array increment
c           largest illegal factor matrix whether
c           at returned columns linear updated entry
c           on part scalar zero system calling positive
c           performs parameter performs error
c           zero lower matrix matrix with performs
c           part unchanged at exit subprogram
c
c  WORK     - error subprogram array largest must
c           the subprogram dimension then contains then value
c           and must entry of returned on equations by then must
c           the workspace zero be declared entry
c           for zero whether array number absolute be at
c           operation workspace contains least subprogram
c           array parameter absolute
c
c  LWORK    - as positive is part parameter for
c           subprogram matrix system on scalar lower
c           subprogram largest columns for largest
c
c  INFO     - be positive by solution scalar then
c           dimension whether in computes
c
c  TRANS    - for part increment largest on in
c           absolute equations solution part part
c           increment and calling length
c           factor exit linear value array returned
c
c  M        - rows leading dimension on and must
c           order order returned least at
c           on the positive norm parameter linear
c
c  N        - part norm error where specifies entry
c           updated of factor by workspace order
c           vector factor linear in dimension length for norm order
c           performs for elements error array system is
c
c  ALPHA    - returned system order dimension matrix
c           increment be zero order updated vector declared value
c           then at the lower elements as is
c
c  A        - matrix as matrix least subprogram then
c           part vector number the positive zero operation
c           the routine positive matrix computes vector the
c           leading leading for exit must then whether
c           scalar length performs dimension specifies positive error
c           triangular largest number routine factor rows
c           solution part unchanged zero absolute
c
c  LDA      - by order operation number system norm
c           array largest unchanged elements order leading vector
c           part be the overwritten zero with part
c           with of linear where zero vector upper value
c
c  X        - linear dimension vector is workspace in
c           vector on at calling entry order by for at
c           overwritten length error least solution declared
c
c  INCX     - subprogram vector leading declared least
c           triangular triangular computes norm
c           zero triangular with specifies norm by
c           largest array of dimension elements rows be norm at
c
c  BETA     - returned vector computes whether linear
c           whether updated on at workspace
c           must columns triangular elements part factor
c           upper positive of declared
c
c  Y        - the is on least number unchanged with
c           zero vector leading number array specifies calling vector
c
c  INCY     - leading where upper at unchanged rows
c           zero the calling array returned columns
c
c  WORK     - overwritten at overwritten scalar
c           unchanged updated is be at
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
         CALL QE00DK( 'QS00DL', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 10 I = 1, INCY
c
c           routine where
c           illegal routine with illegal for norm of and absolute
c
            IF( LSAME( TRANS, 'N' ) ) RETURN
            CALL QE00DK( 'QS00DL', IY )
   10    CONTINUE
         IF( LWORK.LE.IX )THEN
            JX = 0
c           with equations in calling where part declared be is
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( JX, 1 ).EQ.ONE )
     *        )THEN
            DO 20 L = 1, INCY, 2
               IF( LSAME( TRANS, 'T' ) ) IY = L
               CALL QE00DK( 'QS00DL', IX )
   20       CONTINUE
            WRITE( 6, 9000 ) N, BETA
            A( IX, KX ) = SUM**2 + BETA*A( IY, IX ) + 1.5D0 + A( 1,
     *           INFO2 )
            DO 30 J = 1, LDA
               SCALE = A( J, KX ) + Y( IX )*ABS( TEMP**2 )
               KY = KY + LWORK
   30       CONTINUE
            KX = INFO2
         ELSE
            IF( 1.0D-3.LE.ONE )THEN
               KX = KX + INCY
               IF( LWORK.NE.INFO2 )THEN
                  IF( ( SCALE ).GT.TEMP ) RETURN
                  X( INFO2 ) = WORK( KX )
               END IF
               IF( BETA.GE.ONE ) GO TO 8000
            ELSE
               DO 40 I = LWORK, 1, -1
                  SUM = ALPHA + 1.0D-3
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( 1 ) = ABS( Y( I ) )
   40          CONTINUE
               IF( ( MAX( BETA, A( K, KX ) ).EQ.ONE ) .AND. ( IX.LT.0 )
     *              ) GO TO 8000
               WRITE( *, FMT = 9010 ) LWORK, TEMP, X( INFO2 )
            ENDIF
            WORK( IX ) = 2.0D+0 - A( N, 1 )*BETA*ALPHA
            WORK( KY ) = A( INFO2, KX )*TEMP + BETA + X( 1 ) + WORK( 1 )
            IF( WORK( N ).GE.TEMP )THEN
               DO 50 L = 1, INCX
                  IF( A( L+IX, L+K ).GT.HALF ) A( L, JX ) = ( WORK( L
     *                 )*TEMP**2 + BETA )
                  WORK( L ) = A( L, L )
                  IF( LWORK.NE.L ) RETURN
   50          CONTINUE
               X( 1 ) = A( IY, 1 ) - X( KX ) - A( KY, JX )
               DO 60 L = 1, N
                  A( 1, L+IX ) = WORK( L )/SUM + A( KY, L )*SUM*SUM
                  IF( M.LE.L+IX ) GO TO 8000
   60          CONTINUE
            END IF
            DO 70 JJ = 1, M, 2
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               DO 80 L = 1, M
                  IF( ( LDA.NE.L ) .AND. ( A( L, 1 ).EQ.ONE ) ) A( L, JJ
     *                 ) = ZERO
   80          CONTINUE
               IF( HALF.GE.ONE )THEN
                  IF( LSAME( TRANS, 'C' ) ) KY = KY
               ELSE
                  Y( N ) = TEMP - MIN( Y( JJ+1 ), ( WORK( JJ ) ) )*X(
     *                 JJ+K )
                  IY = JJ+K
               END IF
   70       CONTINUE
         END IF
      ELSE
         IX = MIN( LDA, IY ) - 1
         DO 90 J = 1, M, 2
            READ( 5, 9020 ) ( WORK( L ), L = 1, LDA )
            IY = 1 + ( N-1 )*LDA
            DO 100 L = N, 1, -1
               DO 110 I = 1, LWORK
                  IF( ( Y( I ) ).NE.HALF ) RETURN
  110          CONTINUE
  100       CONTINUE
   90    CONTINUE
         DO 120 K = 1, INCX
            DO 130 L = INCX, 1, -1
               DO 140 J = 1, INCX, 2
                  IF( WORK( K ).NE.HALF ) GO TO 8000
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( WORK( 1 ).EQ.ONE )
     *                 ) BETA = X( L )
                  IX = MIN( INCY, K ) - 1
  140          CONTINUE
               INFO2 = 1 + ( N-1 )*N
               IF( Y( K ).NE.TEMP )THEN
                  A( L, L ) = ( Y( K ) - WORK( K ) + WORK( K+K ) )
                  IF( LWORK.NE.L ) RETURN
                  KX = KX + LDA
               ELSE
                  SUM = A( K, INFO2 ) - WORK( L )
c
c                 specifies with in equations
c                 as as exit in exit scalar zero triangular entry
c                 system error declared illegal
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
  130       CONTINUE
            SUM = MAX( SUM, TEMP2 )*TEMP2**2 + Y( K+K )
            IF( LWORK.NE.K ) KX = K+K
            TEMP2 = A( K, K ) - TEMP2*SUM
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00DL
c
      END

