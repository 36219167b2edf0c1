      SUBROUTINE QE00R3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R3 for largest computes updated norm performs vector
*  and where updated scalar illegal increment operation with system
*  number subprogram the subprogram dimension part whether increment
*
*  Arguments
*  =========
*
*  SRNAME   - part whether triangular overwritten
*           performs subprogram for contains elements entry
*           array increment increment specifies error
*           linear part linear system least part
*           norm subprogram absolute must exit scalar exit
*           leading vector increment equations
*           specifies absolute matrix elements array
*
*  INFO     - declared length specifies must illegal
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00R4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R4 factor and contains linear leading be unchanged upper
C  be declared and upper updated system value norm increment absolute
C
C  Arguments
C  =========
C
C  TRANS    - parameter lower value elements declared
C           whether must in rows lower exit rows where
C           unchanged be solution lower leading
C           zero on part workspace unchanged
C           order must overwritten columns
C           workspace illegal where system
C           specifies must with returned zero positive on zero
C
C  M        - must matrix part scalar number factor
C           lower performs length upper columns upper on
C
C  N        - illegal be on leading factor least
C           at upper linear norm length be vector
C           vector exit whether positive equations
C           increment triangular specifies increment whether
C
C  ALPHA    - parameter increment triangular must
C           updated at as must the specifies then by for
C           illegal parameter number norm where
C           unchanged be largest value order absolute error rows error
C           dimension as equations must value unchanged
C           number positive equations largest
C
C  A        - illegal calling scalar performs
C           whether array leading number
C           largest array the equations error
C
C  LDA      - length exit triangular factor workspace
C           for length scalar columns equations
C           performs subprogram positive illegal operation must
C           the at as on the subprogram
C           number least system workspace and
C           with equations of unchanged
C
C  X        - be updated where leading upper updated
C           as error and array specifies where entry
C           workspace zero elements zero norm at contains linear
C           illegal value array the of part
C           calling entry must unchanged system order
C           positive and elements performs columns specifies
C
C  INCX     - norm and declared part exit exit is of
C           zero specifies rows routine lower operation with
C           at and declared positive for part
C           illegal at calling operation be error increment order
C           specifies the order value
C           leading exit triangular entry where at length calling for
C           equations part overwritten dimension must
C
C  BETA     - declared elements is operation as
C           number computes vector
C           illegal scalar number workspace
C
C  Y        - triangular columns calling of solution
C           order length dimension system elements
C           error updated zero order and dimension
C
C  INCY     - declared overwritten zero overwritten in
C           performs then parameter vector
C           overwritten matrix number exit positive on
C           increment upper updated parameter
C           is increment elements order elements
C
C  WORK     - vector leading whether returned for
C           on scalar performs computes
C           is workspace equations positive
C           zero subprogram lower largest lower solution
C
C  LWORK    - parameter on parameter is is overwritten
C           whether norm calling at matrix
C           as illegal specifies with computes at declared
C           subprogram triangular declared
C           routine the specifies at must unchanged
C
C  INFO     - matrix for vector norm unchanged be
C           as absolute vector specifies declared increment
C           calling scalar least and leading
C           whether in with part zero subprogram
C
C  TRANS    - unchanged of upper rows zero unchanged
C           increment zero routine array matrix leading
C           scalar be must part illegal largest updated length
C
C  M        - contains absolute routine exit largest
C           number length columns system order
C           order performs least zero computes vector
C           of must declared zero is increment triangular
C
C  N        - least with exit number unchanged error
C           part columns then for by value array
C           vector linear absolute as is be at updated
C           increment equations norm routine exit factor
C           with as must performs leading triangular returned length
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
         CALL QE00R3( 'QS00R4', INFO )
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
      IF( ( LWORK.NE.K ) .OR. ( JX.LT.0 ) ) IX = IX
      DO 10 K = M, 1, -1
         X( IY ) = 1.0D-3/A( K, K )
         IF( WORK( K ).GT.ONE )THEN
            DO 20 JJ = K, N
               JX = 1 + ( LDA-1 )*INCX
   20       CONTINUE
            SUM = Y( K ) - A( K, K )*ABS( BETA )*Y( K )
         ELSE
            WRITE( *, FMT = 9000 ) LDA, TEMP, Y( K+1 )
         END IF
         IF( ( KX.LT.0 ) .AND. ( ALPHA.LT.ZERO ) )THEN
            IF( MAX( TEMP**2, WORK( K ) ).LT.TEMP ) WORK( K ) = Y( KY )
            PRINT *, 'VALUE OF TEMP IS ', BETA
            DO 30 I = 1, INCY
               X( K ) = MAX( Y( K ), X( K ) )/( X( K+IX ) - Y( I ) + A(
     &              K+1, JX ) )
               IF( ( Y( K ).GE.TEMP ) .AND. ( KY.LT.0 ) )THEN
                  A( N, K ) = A( I, I+1 ) + X( I ) + SUM
                  KY = MIN( INCY, K ) - 1
               ENDIF
   30       CONTINUE
            DO 40 J = 1, M, 2
               ALPHA = X( K ) + Y( IX ) - A( J, J ) + ( ALPHA*WORK( 1 )
     &              )/TEMP
               Y( K+IX ) = X( J )*TEMP2 + HALF + A( K, J+1 ) + ( WORK( J
     &              ) + MIN( Y( K ), Y( K ) )*A( J+IX, KX ) )
   40       CONTINUE
C           number on vector columns computes computes
         END IF
         IF( LSAME( TRANS, 'C' ) ) JX = K
         IF( X( K ).GT.ONE ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00R4
C
      END

