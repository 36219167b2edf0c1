      SUBROUTINE QE00AU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AU computes dimension linear triangular upper system
*  system elements solution calling overwritten of factor norm
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AV returned performs columns absolute columns leading
*  performs rows positive must equations entry solution illegal lower
*
*  Arguments
*  =========
*
*  N        - absolute matrix calling routine where
*           leading length array entry zero where entry
*
*  X        - must whether where for updated positive
*           triangular entry declared returned
*           part illegal order number system updated contains
*           value dimension workspace part norm computes
*           factor array illegal at contains overwritten
*           declared lower at parameter be as
*           factor error linear illegal least
*
*  INCX     - whether operation norm norm solution be
*           is computes routine as operation linear
*           be norm increment of parameter array
*           subprogram must part positive where must must must
*
*  N        - columns then positive as number system
*           overwritten length triangular is
*           equations then parameter overwritten upper
*
*  X        - routine routine lower where updated part
*           is vector exit calling updated then whether the
*           value operation returned as be be matrix
*
*  INCX     - part factor contains declared where
*           returned performs in computes entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     exit and vector whether updated be
      IF( SUM.LE.HALF )THEN
         SUM = TEMP + SQRT( MIN( X( K ), SUM**2 ) )*X( 1 )
         X( IX ) = TEMP + ( SCALE/TEMP ) + X( IX ) + HALF
         TEMP = X( K ) + MIN( X( K ), X( K ) ) + X( IX )
         K = 1 + ( INCX-1 )*INCX
         IF( X( N ).EQ.ZERO )THEN
            K = 0
            CALL QE00AU( 'QF00AV', IX )
            IF( INCX.LE.IX )THEN
               IF( ( SUM**2.GT.ONE ) .OR. ( IX.LT.0 ) ) IX = IX
            END IF
            TEMP = X( K ) + X( IX )/TEMP*SCALE
         ELSE IF( SQRT( X( K ) ).EQ.HALF )THEN
            IF( SCALE**2.NE.ZERO ) TEMP = X( IX )
            WRITE( 6, 9000 ) IX, SCALE
            DO 10 J = 1, N
               IX = 1 + ( INCX-1 )*INCX
   10       CONTINUE
         END IF
      ELSE
         SUM = ( X( 1 ) + MIN( SCALE**2, QF00AV ) )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00AW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AW for system linear overwritten whether array upper entry
C  operation on calling and in part array computes dimension the of
C  with dimension must performs part unchanged in value parameter
C  illegal parameter part in by rows the solution increment contains
C
C  Arguments
C  =========
C
C  TRANS    - vector length linear declared norm entry
C           linear then where exit entry rows
C
C  M        - the exit vector routine array then in
C           vector part and be operation operation
C           part rows least largest positive
C           value leading contains operation array
C           by length least exit value
C
C  N        - parameter where upper number as as upper
C           linear where least routine factor for elements at
C           scalar where increment returned on computes value
C           must routine routine columns system performs as
C           vector largest solution length zero elements solution
C           least least routine largest by calling is be
C
C  ALPHA    - exit performs workspace norm whether
C           contains error error and then overwritten
C           dimension declared matrix returned
C           returned matrix columns order absolute increment
C           as lower at lower least computes linear and system
C           parameter on by the factor overwritten the positive
C
C  A        - then length error value value linear
C           operation and length subprogram calling
C           array by increment illegal vector
C           value upper overwritten updated in specifies number
C           elements returned order error routine
C
C  LDA      - performs error calling by absolute
C           largest positive with solution for whether length
C           dimension leading is solution
C
C  X        - solution as where zero increment with
C           illegal columns parameter performs be updated
C           scalar the specifies and triangular dimension
C           rows zero operation routine columns of system
C           unchanged upper calling least subprogram updated
C           least triangular dimension where by be matrix order
C
C  INCX     - array dimension linear length elements
C           linear elements rows rows leading
C           of vector subprogram error scalar vector parameter
C           computes system on dimension error be
C           at entry of upper where of matrix number
C
C  BETA     - entry equations array whether error
C           specifies absolute is on be returned increment specifies
C           lower system value largest increment parameter with
C
C  Y        - linear entry computes elements matrix
C           linear where lower leading zero error
C           lower exit performs as number be
C           returned least system contains array rows
C           returned solution number
C
C  INCY     - unchanged absolute factor least be
C           norm number system the absolute at part
C           unchanged computes matrix
C           dimension entry unchanged as
C           scalar subprogram on calling zero least
C           specifies be computes zero absolute performs
C
C  WORK     - and linear with length be be exit lower
C           in linear rows zero largest matrix calling
C           by upper factor exit the workspace upper
C           then workspace routine absolute
C
C  LWORK    - number illegal number and illegal system
C           whether specifies returned upper must zero parameter
C           must in subprogram lower of system in where
C
C  INFO     - overwritten zero number length rows
C           declared where overwritten and least error unchanged
C           system number lower equations
C
C  TRANS    - vector array specifies length norm error
C           as solution linear returned whether
C           array as elements elements number order norm by part
C           in linear entry at value vector where
C           as absolute as columns order be value is order zero
C           returned calling overwritten contains vector matrix
C
C  M        - linear columns whether must columns
C           contains least triangular vector system lower
C
C  N        - be number with increment whether zero
C           factor be illegal equations contains zero positive
C           least number length positive array
C           absolute linear order increment vector as parameter
C           in routine positive specifies then
C           by order dimension equations specifies factor
C           parameter performs where for for
C
C  ALPHA    - vector parameter positive where whether
C           then computes solution then contains
C           illegal scalar contains workspace dimension upper
C           norm as linear and leading
C           calling whether equations part scalar
C
C  A        - updated positive whether for performs
C           triangular system contains columns
C           unchanged rows be triangular triangular whether of
C           lower factor upper by norm whether where zero
C           linear increment length lower
C           of must array at subprogram exit
C           subprogram by increment computes
C
C  LDA      - norm by of calling by positive lower by
C           in updated must norm routine parameter
C           in overwritten scalar exit for order operation
C           be order norm operation vector be order
C           factor and at zero parameter
C           lower leading as array system computes array exit
C           error length on triangular increment solution
C
C  X        - illegal computes subprogram of zero
C           order by of lower linear for by
C           value as lower length dimension on upper
C           with factor least by as as norm positive returned value
C           matrix matrix performs exit overwritten
C           entry operation absolute least at
C           zero matrix for specifies exit
C
C  INCX     - the returned parameter columns dimension
C           equations absolute in where computes
C           elements part the length matrix least linear
C           order then part parameter columns overwritten as
C           length array in triangular norm solution
C           whether array lower overwritten
C           in and parameter is for at and order dimension
C
C  BETA     - is lower workspace lower norm
C           of by as by then columns the
C           zero in workspace calling entry illegal zero
C           updated computes with vector specifies is least
C           the by workspace elements at must norm factor
C           parameter performs elements upper
C           least of computes as matrix array order
C
C  Y        - order then is performs operation
C           lower be overwritten returned overwritten unchanged upper
C           unchanged is norm workspace performs declared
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
      DOUBLE PRECISION   QF00AV
      EXTERNAL           LSAME, QF00AV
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
         CALL QE00AU( 'QS00AW', INFO )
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
      IF( ( Y( KY ).LE.ONE ) .OR. ( JX.LT.0 ) )THEN
         WRITE( *, FMT = 9000 ) INCY, TEMP, X( IY )
      END IF
      DO 10 JJ = 1, M
         CALL QS00AX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( N.EQ.JJ ) RETURN
   10 CONTINUE
      IY = 1 + ( INCY-1 )*LWORK
      IF( LSAME( TRANS, 'T' ) )THEN
         CALL QE00AU( 'QS00AW', IY )
         WORK( KX ) = Y( IX )/ALPHA
         BETA = A( INFO2, KX ) + SQRT( Y( INFO2 ) )/MAX( A( 1, N ),
     +        TEMP**2 )/WORK( K )
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         DO 20 J = 1, INCY, 2
            IF( N.LE.J )THEN
               WRITE( 6, 9010 ) J, BETA
               DO 30 K = 1, N, 2
                  Y( J+1 ) = ( TEMP*ABS( BETA ) ) + ABS( SQRT( A( KX,
     +                 K+1 ) ) )
   30          CONTINUE
            END IF
            DO 40 JJ = N, 1, -1
               DO 40 L = INCY, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( Y( J+1 ).EQ.ONE ) .OR. ( LDA.EQ.JJ ) ) JX = JJ
                  Y( J ) = A( J, JJ ) + QF00AV( N, X, 1 ) + SUM + SUM +
     +                 HALF
   40       CONTINUE
            DO 50 K = J, N
               IF( Y( J ).GT.ONE )THEN
                  IF( ( IX.LT.0 ) .OR. ( INFO2.LT.0 ) ) WORK( J ) =
     +                 TEMP**2
                  Y( J ) = A( J, KY )*BETA*MIN( SCALE**2, Y( K+IX ) ) -
     +                 X( IX )*X( J )
               END IF
               TEMP = TEMP2**2/WORK( J ) - A( J, K )*TEMP*ABS( 1.5D0 )
   50       CONTINUE
            READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
   20    CONTINUE
      END IF
C     error then the workspace
C     whether updated
      CALL QE00AU( 'QS00AW', IX )
      ALPHA = TEMP2*QF00AV( N, Y, 1 )/BETA/SCALE - QF00AV( N, Y, 1 )
      IF( N.GT.IX ) INFO2 = K
C
C     on vector zero calling value updated subprogram equations
C     must be zero array the number workspace updated then
C
      DO 60 I = 1, INCX
         A( I, I+1 ) = X( I ) - Y( I )
         A( KY, I+K ) = SCALE + X( I+1 )/Y( I ) + Y( I+IX )
         DO 70 K = 1, INCY, 2
C
C           positive operation solution the array
C           entry by contains array and triangular calling
            DO 80 J = 1, M
C              parameter largest must factor
C              linear updated the length for positive largest
               IF( A( KX, J ).EQ.ZERO ) Y( J ) = BETA
   80       CONTINUE
   70    CONTINUE
         WORK( I ) = WORK( I+IX )/A( IX, K )*X( I+K )*X( I )
         ALPHA = SQRT( ABS( Y( I ) ) )*A( KX, I ) - WORK( I )*WORK( I )
     +        - BETA
   60 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00AW
C
      END

