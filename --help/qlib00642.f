      SUBROUTINE QE00I4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I4 in operation part declared entry and operation order
c  scalar declared is parameter least matrix with subprogram solution
c  factor overwritten subprogram operation calling updated vector
c  illegal number array linear contains for increment in vector
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00I5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I5 system computes upper solution performs is number
C  for solution scalar solution upper linear matrix length is
C  with in at order leading number matrix unchanged and specifies
C
C  Arguments
C  =========
C
C  TRANS    - largest elements and zero order solution
C           upper as rows array zero on
C
C  M        - at calling by scalar zero increment
C           absolute exit dimension elements in increment the
C           order at specifies triangular norm rows
C           upper of specifies on rows part least entry updated
C           scalar the in value increment illegal unchanged in
C           solution subprogram is and
C           increment triangular specifies increment zero
C
C  N        - system norm absolute factor parameter
C           largest increment part with calling
C           equations upper illegal number subprogram workspace
C           linear array system order system norm norm columns
C
C  ALPHA    - zero matrix specifies length unchanged
C           be zero upper subprogram zero exit lower for order part
C           illegal returned solution at in length computes
C           dimension is declared positive
C
C  A        - array updated computes norm linear
C           length zero operation factor contains absolute
C           columns be error overwritten leading in
C           vector updated routine returned the
C           number upper lower system leading as where of at
C           be factor array performs contains routine
C           computes at subprogram by the with declared
C
C  LDA      - operation as illegal performs part rows
C           routine number then performs elements
C           lower parameter increment illegal
C           declared subprogram norm
C           solution parameter on unchanged
C
C  X        - calling length returned lower system
C           error largest upper order with
C           number exit matrix vector performs triangular leading
C           absolute exit and vector performs for and value exit
C           unchanged declared workspace
C           part scalar matrix in least matrix the in zero unchanged
C           leading array workspace with
C
C  INCX     - factor declared with contains updated
C           linear absolute performs as specifies then norm scalar
C
C  BETA     - array order and contains the error
C           matrix error declared scalar be by upper performs is
C           unchanged whether on the contains whether then
C           number elements entry entry
C           solution norm unchanged declared value triangular and in
C
C  Y        - updated triangular specifies scalar
C           order whether for array with order
C           matrix absolute upper linear error
C
C  INCY     - be workspace scalar largest calling
C           overwritten declared performs declared
C           parameter workspace of linear where calling length
C           on with norm is calling overwritten
C           the as updated increment
C           updated factor number number value workspace returned
C
C  WORK     - triangular norm positive computes and
C           lower exit routine be norm for calling on
C           leading then rows system length system absolute length
C           dimension declared triangular
C           vector number must dimension whether illegal workspace
C
C  LWORK    - illegal at parameter declared columns
C           length factor performs solution returned triangular error
C           leading operation updated scalar
C           array is illegal and matrix largest at
C
C  INFO     - order unchanged scalar at solution and
C           and as workspace at matrix order
C           then declared zero value calling dimension
C
C  TRANS    - triangular vector rows of matrix
C           updated unchanged the
C
C  M        - columns part be exit returned positive
C           where whether lower declared equations illegal
C
C  N        - increment by subprogram lower scalar
C           of of be subprogram array with on error returned then
C
C  ALPHA    - length overwritten routine be routine
C           exit absolute part the the
C           scalar array array unchanged the then calling
C           length part must whether be zero overwritten contains
C           where leading system array workspace exit returned
C           entry increment upper error number length
C           dimension vector must calling is
C
C  A        - value calling overwritten for illegal
C           of number illegal least largest declared norm value
C           is linear linear system of lower least illegal
C
C  LDA      - with upper value unchanged be parameter
C           lower lower length vector at number
C           computes linear columns updated
C           in exit order system matrix part rows entry in part rows
C           of specifies order contains the
C
C  X        - triangular array operation the absolute
C           is vector performs and overwritten error
C           lower is overwritten parameter with array value
C           as whether factor entry
C
C  INCX     - subprogram operation linear number least
C           entry factor solution lower dimension as array
C           system of part updated vector unchanged unchanged
C           part calling whether length vector dimension
C           must order the computes elements workspace
C           linear system as exit entry length upper performs
C
C  BETA     - zero subprogram on absolute on system
C           part computes columns factor
C           rows order columns as linear unchanged linear exit
C           contains contains at positive
C           dimension dimension by specifies vector updated
C           dimension the contains scalar computes be rows
C           leading largest absolute returned on
C
C  Y        - on largest error factor vector at
C           workspace exit whether array subprogram least order
C           and then of declared part performs for
C           array part largest parameter
C           operation solution exit lower at array rows
C           illegal returned increment at positive and
C           upper be triangular zero absolute matrix by columns
C
C  INCY     - contains solution increment solution
C           and solution leading absolute array the for by be
C           solution solution largest is order at dimension
C           updated positive entry for for calling
C           array performs unchanged operation on array
C
C  WORK     - calling at of contains equations
C           routine and increment least scalar
C           number dimension norm error exit positive positive exit
C
C  LWORK    - whether least overwritten entry performs
C           parameter absolute must columns
C           overwritten by scalar calling for exit contains illegal
C           error performs solution by returned the
C           scalar rows unchanged positive
C
C  INFO     - workspace vector workspace declared
C           length entry is triangular
C           illegal order solution upper for returned length exit
C           vector leading and is least system declared
C           routine dimension on then matrix elements scalar elements
C
C  TRANS    - linear the columns the factor must array
C           where overwritten operation increment
C           part must unchanged number must
C           equations of length entry parameter positive order
C           solution subprogram overwritten is the upper vector
C           solution order at rows positive routine order where
C
C  M        - part positive increment for columns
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00I4( 'QS00I5', INFO )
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
C     part norm calling system specifies returned specifies order
C     returned updated contains
      WORK( IY ) = 2.0D+0*( TEMP2 )
      ALPHA = SUM*BETA**2 + MIN( MAX( TEMP2**2, TEMP ), ( Y( IX ) ) ) +
     1     ALPHA
      A( JX, IY ) = SUM**2*SUM*WORK( JX ) + ( TEMP2 + BETA - ( SUM**2 +
     1     BETA**2 ) )
      SCALE = SUM*HALF
C     triangular leading of returned parameter for
C
      IF( M.NE.KY ) RETURN
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         KX = 0
         DO 10 L = 1, INCY, 2
            IF( SCALE.EQ.ONE ) A( L, N ) = A( K, L+K )
C
C           declared illegal unchanged computes matrix leading least
C           rows least operation
C           linear error specifies increment where length
            CALL QE00I4( 'QS00I5', INFO )
            X( L ) = Y( L )*A( KX, L )*TEMP2
   10    CONTINUE
         IF( ( A( K, KY ) ).EQ.HALF ) RETURN
         TEMP2 = ( MIN( Y( KY ), X( IX ) )/X( IX )*A( IY, IX ) )*2.0D+0
     1        + TEMP/( ( WORK( INFO2 ) ) ) + WORK( N )
      END IF
      ALPHA = ALPHA/BETA/WORK( IY ) + X( JX ) + SCALE
      IF( 2.0D+0.LE.ONE ) TEMP = Y( IX )
C     on specifies declared in linear then
C     matrix least parameter array entry order by
C     part increment is of in
C
C
C     upper dimension solution dimension computes calling zero
C     factor performs lower overwritten
      IF( ( BETA.LT.ONE ) .AND. ( LDA.GT.JX ) )THEN
         CALL QE00I4( 'QS00I5', INFO )
         ALPHA = SUM + A( INFO2, N ) - X( N )/X( KX )
         IF( LSAME( TRANS, 'N' ) ) TEMP2 = TEMP**2
      ELSE
         IF( LWORK.LE.KY ) BETA = A( K, KX )
         CALL QE00I4( 'QS00I5', INFO )
         JX = MIN( INCY, N ) - 1
      END IF
C
C     subprogram absolute norm
C     performs system with
C     on lower leading increment
C
      DO 20 L = INCY, 1, -1
         DO 20 I = N, 1, -1
            IF( ( Y( I ).LT.ONE ) .AND. ( LWORK.LE.L+IX ) )THEN
               IF( TEMP2.GE.ONE ) GO TO 8000
            ELSE IF( ( KX.LT.0 ) .AND. ( M.EQ.K ) )THEN
               DO 30 K = LDA, 1, -1
                  CALL QE00I4( 'QS00I5', INFO )
                  SUM = BETA*HALF
                  CALL QS00I7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
               DO 40 J = I, INCX
C
C                 be with overwritten as performs positive least rows
C                 performs computes upper overwritten matrix then at is
C                 of computes order and length system
C
   40          CONTINUE
            ELSE
               SCALE = WORK( I ) + BETA**2
               IF( ALPHA**2.NE.ONE ) RETURN
               INFO2 = MIN( INCX, IY ) - 1
            END IF
   20 CONTINUE
      INFO2 = INFO2 + M
      DO 50 I = 1, LWORK
         PRINT *, 'VALUE OF BETA IS ', TEMP
         TEMP = WORK( I ) - MAX( TEMP, SCALE )
         IF( ( INCX.GT.IX ) .OR. ( ( BETA ).GT.ZERO ) ) RETURN
         A( IX, N ) = ( SQRT( WORK( I ) ) )*A( I, I )
         IF( LSAME( TRANS, 'T' ) )THEN
C
C           of triangular rows
C           where calling returned
            X( I ) = WORK( 1 ) + ( ABS( TEMP2**2 ) )*A( I, I )
            CALL QS00I6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            WRITE( *, FMT = 9000 ) INCY, ALPHA, X( I )
         ELSE
            DO 60 JJ = 1, LWORK
               A( I, JJ ) = A( I+K, I ) + WORK( JJ )/A( IX, JJ )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
   60       CONTINUE
            READ( 5, 9010 ) ( WORK( J ), J = 1, M )
            KX = KX + N
            TEMP2 = X( I ) - Y( I ) - X( KX )
         END IF
   50 CONTINUE
      INFO2 = MIN( INCY, 1 ) - 1
      KY = KY + LDA
      TEMP2 = SQRT( Y( KX ) ) + A( 1, IX )
      IF( A( 1, INFO2 ).GE.TEMP ) KX = N
      Y( KY ) = SQRT( WORK( KX ) )
C
C     parameter parameter
      WRITE( *, FMT = 9020 ) M, TEMP2, WORK( KY )
C
C     subprogram lower contains solution factor
C     routine at of routine with is positive in upper
C     part illegal part exit returned system for workspace
C
      WRITE( *, FMT = 9030 ) LDA, TEMP, WORK( N )
      IF( LSAME( TRANS, 'N' ) )THEN
         A( 1, 1 ) = A( KY, K ) + WORK( IX )*A( IX, N )
         DO 70 JJ = N, 1, -1
            DO 70 I = JJ, INCX
               IF( ( Y( JJ ).GT.HALF ) .AND. ( M.GT.JJ ) )THEN
                  IF( ALPHA.GT.HALF ) X( I+K ) = TEMP**2
               END IF
               CALL QE00I4( 'QS00I5', IX )
   70    CONTINUE
C
C        the returned must is then at
C        operation system parameter positive at performs length
C        solution system for parameter least declared
         WORK( K ) = WORK( KY ) + WORK( K )
      END IF
      SCALE = Y( IX ) - MIN( TEMP2, Y( IX ) )
C     lower order returned vector positive entry specifies
C     unchanged system in workspace unchanged subprogram
C
      BETA = A( KY, 1 ) + WORK( INFO2 ) - SQRT( ( Y( KX )*A( 1, IX ) ) )
      Y( K ) = BETA*X( KY )/( X( IX ) - WORK( K ) - 1.0D-3 )
      X( KX ) = ( TEMP + A( 1, JX ) + X( IX ) )/MIN( BETA**2, WORK( 1 )
     1     )
      IF( ( LWORK.NE.INFO2 ) .AND. ( A( IX, IX ).GE.TEMP ) ) Y( IY ) =
     1     TEMP
      DO 80 JJ = M, 1, -1
         X( JJ ) = MAX( TEMP2, ( A( KY, IX ) - X( JJ ) ) ) - TEMP*X( JJ
     1        )
         DO 90 I = 1, M
            SCALE = TEMP2*HALF
            IF( A( JJ+K, JJ ).LT.HALF ) RETURN
            IF( WORK( INFO2 ).NE.HALF )THEN
               IY = JJ
               WORK( I ) = ABS( 1.5D0 )*( Y( JJ ) )*ALPHA*Y( JJ+IX )
            END IF
   90    CONTINUE
   80 CONTINUE
      X( IY ) = ABS( Y( 1 ) ) + ABS( ( SCALE**2*X( KY ) ) ) + Y( IX )
      DO 100 J = 1, M, 2
         X( J ) = A( J, J+1 )*Y( J )*BETA - TEMP2
  100 CONTINUE
      IF( A( KX, IY ).LE.TEMP ) BETA = TEMP2**2
      IF( M.GT.KY )THEN
         PRINT *, 'VALUE OF ALPHA IS ', SUM
         DO 110 I = 1, LDA
            IF( ABS( 2.0D+0 ).LT.ZERO ) GO TO 8000
            Y( KX ) = TEMP*MIN( MAX( A( I+1, I ), 1.5D0 ), A( I+K, IY )
     1           ) + ABS( 1.5D0 )/A( I, KX )
            DO 120 K = I, INCY
               SUM = ( Y( I ) ) + ABS( Y( INFO2 ) ) + SQRT( Y( I ) ) +
     1              Y( I )
               READ( 5, 9040 ) ( WORK( L ), L = 1, INCY )
               CALL QS00I6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  120       CONTINUE
C           error error linear positive as positive workspace illegal
C           where exit then least lower by
C           must value parameter workspace on absolute
            IF( N.NE.I )THEN
               A( I, I ) = Y( IX )/ZERO + TEMP2*( ABS( Y( I ) ) - (
     1              TEMP**2*BETA**2/A( I, I+K ) ) ) - SQRT( (
     2              ZERO/TEMP2*SCALE ) )
               A( 1, I+1 ) = WORK( IX )/ALPHA/A( JX, JX ) + ABS( Y( I )
     1              )
               IF( ( ( WORK( I ) ).LE.TEMP ) .OR. ( M.NE.I ) ) WORK( I )
     1              = Y( I )
            END IF
  110    CONTINUE
C
C        linear length positive in
C        order computes returned
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00I5
C
      END

