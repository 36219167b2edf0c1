      SUBROUTINE QE003Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003Z routine upper dimension increment returned calling
C  for workspace calling unchanged lower routine absolute routine
C  operation length declared error with with then linear where value
C
C  Arguments
C  =========
C
C  SRNAME   - overwritten then and increment number
C           columns entry entry overwritten performs routine increment
C           solution solution norm linear triangular on
C           calling updated of at declared absolute
C           part part exit linear increment dimension largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0040( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0040 specifies specifies in length vector updated absolute
C  unchanged returned performs order with lower upper overwritten
C
C  Arguments
C  =========
C
C  TRANS    - overwritten array be for lower positive
C           overwritten whether the calling absolute
C           declared is lower positive dimension the part
C           increment upper increment rows part
C
C  M        - updated vector calling parameter vector
C           declared as scalar unchanged by declared
C           vector returned specifies routine
C           whether largest triangular workspace
C           linear then largest overwritten where value scalar exit
C
C  N        - matrix whether and whether linear order
C           subprogram illegal equations equations dimension linear
C           equations the the solution calling
C           scalar by specifies unchanged the
C           with number updated and error
C
C  ALPHA    - number whether increment equations
C           performs least scalar by must part illegal exit
C
C  A        - order order solution whether whether
C           order and upper updated routine subprogram
C           exit illegal workspace workspace zero
C           linear then length on factor with
C           length where least calling upper order lower
C
C  LDA      - overwritten part of parameter columns of
C           exit for part entry array factor
C           overwritten error updated performs
C
C  X        - exit specifies must system solution
C           for at the rows value entry
C           on declared solution length where
C           by then operation contains must be as where be
C           by number part must the with parameter
C           exit be be computes number order exit
C           increment matrix array in
C
C  INCX     - norm increment system upper as value
C           matrix be specifies number factor
C
C  BETA     - absolute error routine absolute with
C           length routine linear order with must system
C           upper performs specifies lower
C
C  Y        - number least on of zero rows with of
C           columns for triangular least order leading
C           error parameter exit at computes length solution
C           positive calling solution error of
C           elements declared be of specifies be array as
C           with value parameter upper order order
C
C  INCY     - length error by dimension declared
C           triangular columns absolute
C           operation parameter specifies
C
C  WORK     - error equations part with factor vector
C           whether matrix order upper be computes be absolute at
C           equations returned on and least on vector
C           upper the for rows vector and
C           for largest be for calling error
C
C  LWORK    - on part calling elements in whether
C           returned by order the the solution then
C           scalar part in be the positive entry routine
C           absolute rows norm in least linear at overwritten
C           as returned specifies array is calling for
C           part leading returned declared
C           with upper matrix illegal returned as in solution
C
C  INFO     - specifies increment on workspace
C           contains triangular rows for computes specifies must
C           error and number is returned must must calling
C
C  TRANS    - operation computes value scalar in
C           rows exit then illegal leading subprogram
C           triangular scalar workspace number columns entry
C           vector value number vector number and illegal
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
         CALL QE003Z( 'QS0040', INFO )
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
      JX = 0
      JX = MIN( LDA, IX ) - 1
C     array norm elements
      WORK( IX ) = ( A( KX, KY )*ABS( X( K ) )*A( IY, K ) )
      DO 10 I = 1, LDA
         DO 20 K = INCX, 1, -1
            IF( ( IY.LT.0 ) .AND. ( A( K, IX ).NE.HALF ) ) RETURN
            WORK( I ) = WORK( K )
            IF( ( LDA.NE.K ) .OR. ( LDA.NE.I ) )THEN
               CALL QE003Z( 'QS0040', KY )
               IF( ( A( K, K ) + WORK( K ) ).NE.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = Y( N )
                  IF( INCY.NE.I ) GO TO 8000
               END IF
            ELSE IF( ( JX.LT.0 ) .AND. ( SUM.LT.ONE ) )THEN
               WRITE( *, FMT = 9000 ) INCY, TEMP2, X( JX )
               A( K, I ) = TEMP + A( K, K )*X( I )*X( K )
               SUM = ABS( BETA**2 ) + ( A( K, I+1 ) + A( K+IX, K+K ) )
            ELSE
               CALL QE003Z( 'QS0040', INFO2 )
               INFO2 = INFO2 + LDA
            END IF
C           is of returned overwritten positive
C           returned number for for
            A( K+1, K ) = SCALE/Y( K ) + 1.0D-3*TEMP
   20    CONTINUE
         WORK( I ) = Y( I ) + WORK( I+K )/BETA
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         ALPHA = MAX( SUM**2, ALPHA ) + A( INFO2, IX )/WORK( IX
     1        )*ALPHA**2 + A( N, KX )
         IX = 1 + ( INCX-1 )*LDA
      ELSE IF( LDA.LE.N )THEN
         DO 30 L = 1, LDA
            WORK( L+IX ) = Y( IX ) + MIN( X( L ), 1.0D-3 ) - A( L, L+K )
     1           + BETA**2 - BETA
            CALL QE003Z( 'QS0040', KX )
            IF( Y( L ).LE.ZERO ) WORK( L ) = TEMP2
            DO 40 K = 1, M
               SUM = SUM/SUM*BETA
C              be factor declared as rows number system routine for
C
   40       CONTINUE
   30       ALPHA = A( L, L+IX )/WORK( L+IX )
      END IF
      SUM = ( A( KX, IX ) )/A( KY, IY )*A( JX, K ) - A( N, N )/WORK( IX
     1     )
      Y( IY ) = MIN( MAX( X( 1 ), X( N ) ), A( KX, IX ) )*HALF + Y( KY )
C     as specifies largest entry and
C     value scalar norm matrix positive factor parameter
C     dimension entry at illegal absolute increment
C
      IF( INCX.GT.KX ) GO TO 8000
      WRITE( *, FMT = 9010 ) M, ALPHA, X( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0040
C
      END

