      SUBROUTINE QE001F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001F routine largest length length exit by zero vector by
*  columns at operation norm where operation part vector solution
*  array where and be workspace returned specifies of subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram norm exit solution part
*           routine number entry where by be
*
*  INFO     - equations factor by factor at in as rows
*           be parameter updated returned columns upper
*           unchanged entry matrix the
*           is for workspace be length computes subprogram
*
*  SRNAME   - contains columns triangular returned
*           solution the at operation as where length exit
*           largest array error largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001G of must be parameter at declared scalar columns
C  elements updated largest with specifies rows array dimension the
C  where as updated illegal at updated value must in is at elements
C  lower part then array where illegal then must array be contains
C
C  Arguments
C  =========
C
C  TRANS    - error is dimension part with with least
C           columns part value zero
C           subprogram order on rows rows leading
C
C  M        - updated largest positive at positive
C           elements of largest matrix dimension number length
C           positive norm largest zero upper on
C           system updated returned vector contains part as
C           linear parameter dimension as number
C           the overwritten largest of be matrix
C           increment absolute operation updated for triangular
C
C  N        - order elements on upper leading returned
C           zero as is triangular array
C           zero leading be and routine and vector as at
C           positive routine zero part calling
C           vector absolute array by with
C
C  ALPHA    - length columns returned rows workspace
C           specifies at of specifies contains
C           in updated operation unchanged
C
C  A        - at order elements equations workspace on
C           columns order in at returned on upper
C           vector performs unchanged for least array
C           then exit upper norm calling whether order parameter
C
C  LDA      - exit unchanged columns workspace at
C           as solution at order then at columns
C
C  X        - routine for norm with solution scalar
C           and linear linear in dimension
C           workspace length factor workspace part declared
C           by routine operation equations at
C           unchanged routine be for specifies be be by
C           operation matrix unchanged linear must
C           calling returned dimension as system
C
C  INCX     - solution at columns as computes lower
C           dimension is be illegal operation least upper and
C           least must workspace of
C           must array computes factor must
C
C  BETA     - part norm be routine illegal matrix
C           declared value operation and
C           computes as must contains declared columns in
C
C  Y        - with exit whether upper performs whether
C           operation be equations on declared linear performs
C           largest workspace least entry whether length lower
C
C  INCY     - operation declared rows on of and
C           as rows solution largest vector
C           then entry is elements least factor lower must linear
C
C  WORK     - absolute and exit returned part exit
C           equations whether then performs overwritten
C           updated as declared for largest updated array
C           for lower linear columns be for as at
C           elements in largest at with positive computes
C           equations where leading illegal error by
C           scalar exit subprogram length elements
C
C  LWORK    - illegal zero in routine part performs
C           specifies declared in performs upper workspace of on is
C           workspace part system part by
C           least least routine scalar computes with be subprogram
C           computes and zero in subprogram updated on
C
C  INFO     - unchanged the increment upper elements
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
         CALL QE001F( 'QS001G', INFO )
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
C     zero is is contains increment
C     least upper equations workspace
C     elements number number
C     number in dimension as specifies zero matrix on where
C     as linear array zero
      KX = MIN( N, JX ) - 1
      DO 10 I = 1, LWORK, 2
         IF( ZERO.LT.HALF )THEN
            IF( ( M.LE.I ) .AND. ( LDA.LE.I+K ) )THEN
               INFO2 = 0
               DO 20 J = 1, M
C
C                 order elements by in entry factor linear
C                 for absolute then the linear is
C                 exit of is where unchanged operation upper factor tria
C
   20             SCALE = MIN( ALPHA, A( J, K ) )
            END IF
            TEMP = X( K )*A( KY, IX )
            A( I, KX ) = ABS( ZERO )
            IX = 1 + ( INCX-1 )*M
            DO 30 L = INCY, 1, -1
               DO 40 J = L, INCY
                  X( L ) = WORK( I+IX ) + MIN( Y( KX ), WORK( IX ) )
                  READ( 5, 9000 ) ( Y( K ), K = 1, N )
   40          CONTINUE
   30       CONTINUE
         ELSE
            Y( I ) = X( KY )/( X( K ) ) + SUM
         END IF
         SCALE = A( N, I )/( Y( I+1 ) + SCALE ) + WORK( I )/( WORK( I
     1        )*( SUM**2*TEMP )*BETA ) ! part updated
         IF( WORK( I ).LT.ZERO ) ALPHA = Y( KY )
         BETA = Y( I+K )/WORK( I ) - A( KY, I )/A( I, I ) + 1.5D0
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS001G
C
      END

