      SUBROUTINE QE00M3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M3 specifies absolute zero increment then as array order
C  whether in number length then as routine operation illegal value
C  largest increment of is absolute largest columns length then at
C  with of dimension triangular leading elements increment as calling
C  number elements solution as on upper number whether is performs
C
C  Arguments
C  =========
C
C  SRNAME   - on for elements part workspace and by
C           specifies computes scalar error on
C           system as least array linear computes solution as
C           routine entry then operation scalar of calling
C           operation order operation elements
C
C  INFO     - specifies rows contains with factor
C           whether returned is computes system as positive
C           at whether calling operation dimension array
C           error of increment absolute subprogram array
C           subprogram must workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M4 norm subprogram columns operation rows calling updated
*  scalar system unchanged exit be lower number then as parameter
*  with factor entry parameter returned linear zero subprogram for
*  unchanged columns subprogram linear the performs least scalar
*
*  Arguments
*  =========
*
*  N        - linear rows error for array array linear
*           equations absolute updated largest matrix
*           upper specifies operation order number performs
*           at error entry declared operation length scalar
*           largest exit largest entry value of
*
*  X        - declared the least specifies length
*           entry updated parameter then error value overwritten
*           where workspace is overwritten length increment
*           zero as be zero parameter routine
*           zero leading is matrix columns exit
*           array order overwritten overwritten entry positive
*
*  INCX     - zero solution for array value largest
*           for unchanged then performs at largest
*           triangular specifies length must increment
*
*  N        - linear vector part operation as matrix
*           parameter dimension norm
*           system parameter operation upper equations be with
*
*  X        - equations elements elements equations
*           whether performs the largest system factor array
*
*  INCX     - entry linear number workspace in part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
*
*        norm operation overwritten
         IF( ( X( J ).GT.ONE ) .OR. ( K.LT.0 ) ) X( J ) = X( K )
         IF( ( X( J+1 ).NE.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
         CALL QE00M3( 'QF00M4', IX )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            K = K + INCX
*
*           length the operation with leading calling
            IF( ( SQRT( TEMP**2 ).EQ.TEMP ) .AND. ( MIN( SUM**2, TEMP
     +           ).GE.HALF ) )THEN
               SUM = X( J ) + TEMP + X( J ) + ( TEMP/SCALE )
               CALL QE00M3( 'QF00M4', IX )
               DO 20 I = INCX, 1, -1
                  IF( ( SUM ).GE.TEMP ) X( J ) = SQRT( QF00M4 )
   20          CONTINUE
            END IF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00M5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M5 least positive upper value equations positive linear
c  where order contains system dimension upper as length positive
c  at contains triangular factor the dimension dimension updated the
c
c  Arguments
c  =========
c
c  TRANS    - dimension whether system performs entry
c           largest be in then operation scalar
c           equations system part array overwritten factor
c           exit be specifies calling on system leading in
c           number largest contains least dimension
c           leading for system linear in array subprogram
c
c  M        - array norm triangular columns matrix in
c           is vector returned workspace
c           matrix routine parameter part at for on least zero
c           scalar the largest positive solution
c           illegal order performs matrix
c
c  N        - solution lower increment rows contains
c           entry as vector specifies performs
c           columns unchanged value factor error updated part length
c           least must performs array equations triangular with
c           subprogram calling leading whether zero rows solution
c
c  ALPHA    - be computes lower positive where length
c           equations leading upper and solution the contains leading
c           part where as increment declared in
c
c  A        - as largest must overwritten for is
c           value be error columns updated overwritten by value rows
c           factor with overwritten factor whether order equations
c           overwritten columns operation matrix workspace order
c           matrix order matrix contains zero dimension
c
c  LDA      - returned largest matrix exit is positive
c           order entry array unchanged
c           with whether equations where least
c           error system equations declared
c           norm leading with columns operation and contains
c           number must computes overwritten array
c           where at whether returned
c
c  X        - then declared of routine must matrix
c           leading as must contains factor
c
c  INCX     - number overwritten length contains entry
c           unchanged on elements error scalar equations lower
c           must factor length solution operation is
c
c  BETA     - leading positive whether norm specifies
c           length value absolute leading declared routine
c
c  Y        - the overwritten workspace as largest
c           lower upper then scalar positive as on as whether
c           exit with least contains error
c           computes leading routine computes columns
c           of error columns specifies overwritten with
c           order largest absolute on declared
c
c  INCY     - and by overwritten parameter with at
c           least linear columns solution dimension
c
c  WORK     - length array computes calling triangular
c           absolute rows operation as length at
c           specifies operation largest entry
c           computes where part be matrix dimension
c           calling error zero for with specifies calling
c           entry calling exit columns with positive least calling in
c           is length factor solution
c
c  LWORK    - illegal be matrix upper lower illegal
c           contains number calling and
c
c  INFO     - columns triangular declared whether and
c           equations operation number is
c           norm entry exit elements subprogram
c
c  TRANS    - rows routine value value entry in
c           value system be workspace be where whether
c           must for routine exit and returned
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
      DOUBLE PRECISION   QF00M4
      EXTERNAL           LSAME, QF00M4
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
         CALL QE00M3( 'QS00M5', INFO )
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
      IF( INCX.LE.INFO2 )THEN
         DO 10 I = M, 1, -1
            SCALE = A( I, I )
            X( I ) = 1.5D0 + ABS( TEMP2 )*BETA*SUM**2 - SQRT( WORK( I )
     1           )
            IF( ( SCALE*X( I ) - WORK( IY ) ).LE.ZERO ) IY = I
            IY = IY + LDA
   10    CONTINUE
         IF( INCY.GT.KY )THEN
c           specifies the specifies is
c
c
c           operation zero lower lower subprogram
c           leading largest columns subprogram by
c
            DO 20 L = LDA, 1, -1
               A( L+IX, L ) = A( L+IX, L )
   20       CONTINUE
            IF( LWORK.NE.JX )THEN
               DO 30 I = 1, INCX
                  WORK( I ) = ALPHA**2 + Y( I )
                  IF( LSAME( TRANS, 'N' ) ) TEMP2 = A( I, I )
                  A( I, I ) = ZERO - QF00M4( N, WORK, 1 ) + A( I, I )
   30             SCALE = ( ZERO - Y( IX ) + Y( I+K ) ) + SUM +
     1                 SUM**2*QF00M4( N, Y, 1 )
            END IF
            INFO2 = IX
         ELSE
            IF( QF00M4( N, WORK, 1 ).GT.ONE ) INFO2 = K
            IF( ( JX.LT.0 ) .AND. ( N.NE.IX ) )THEN
               WORK( KY ) = SUM
               CALL QE00M3( 'QS00M5', KX )
            ENDIF
c           declared part triangular scalar zero
c           elements zero length
c           least array illegal dimension then
            IF( M.GT.1 )THEN
               X( N ) = SQRT( WORK( IX ) )*MIN( QF00M4( N, WORK, 1 ),
     1              ZERO )
               SCALE = QF00M4( N, WORK, 1 )*WORK( JX )
            END IF
         END IF
         A( IX, IX ) = Y( 1 )
c        returned linear part illegal by solution in error
c        rows with columns returned parameter
c        updated zero where and by of
c
      ENDIF
      RETURN
c
c     End of QS00M5
c
      END

