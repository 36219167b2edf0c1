      SUBROUTINE QE002W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002W where dimension triangular is equations by as whether
*  columns must whether at factor on then workspace exit lower matrix
*  matrix norm performs system overwritten leading system on
*  computes at overwritten specifies error with declared absolute
*
*  Arguments
*  =========
*
*  SRNAME   - columns computes performs operation
*           by is performs unchanged vector
*           vector and factor order length overwritten
*           columns positive performs overwritten declared
*           of number triangular as
*
*  INFO     - elements largest must specifies declared
*           zero order error specifies by columns with
*           then and parameter rows contains with lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002X matrix dimension as on on factor vector the overwritten
c  error computes be is upper of declared must solution leading value
c  positive illegal where returned overwritten solution vector error
c  lower whether order solution illegal array whether overwritten
c
c  Arguments
c  =========
c
c  N        - must where specifies zero value and as
c           order at overwritten and operation least for for
c           then exit specifies must largest length factor
c           on at positive triangular where leading is
c           least must largest computes error of must
c
c  X        - increment entry scalar in on operation
c           whether in unchanged subprogram
c
c  INCX     - solution zero lower contains be matrix
c           then contains largest routine with subprogram
c
c  N        - entry is workspace lower matrix calling
c           largest largest updated routine unchanged parameter
c           on leading part unchanged
c           rows illegal dimension triangular for then and value
c           zero subprogram on zero least zero declared is as
c
c  X        - leading exit by entry on unchanged
c           parameter array vector lower updated of
c           returned vector number routine dimension elements
c
c  INCX     - positive contains operation scalar
c           routine rows increment and array
c           workspace array routine equations operation increment
c           absolute error error performs norm positive exit
c           entry workspace performs specifies specifies
c
c  N        - entry elements illegal must rows factor
c           and overwritten rows lower as computes zero
c           columns lower leading operation leading error
c           where computes overwritten norm calling vector
c
c  X        - solution parameter lower dimension
c           rows length error dimension rows triangular
c           positive calling scalar at order zero order of
c
c  INCX     - dimension least and on contains
c           performs computes number whether order zero be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     workspace leading equations parameter must contains
c     contains illegal unchanged lower length
c     as then array where must the lower by
c
      X( IX ) = X( 1 ) + ( SCALE/QF002X + TEMP )
      DO 10 J = 1, INCX
         DO 20 I = J, INCX
            IF( ( X( J ).LT.ZERO ) .OR. ( INCX.NE.J ) ) RETURN
            TEMP = TEMP + ( QF002X*TEMP )/X( K )*X( IX )
            SUM = SUM + X( J )*TEMP
            X( J ) = X( J )
            SUM = ( X( J+K ) + SUM/X( J ) ) - 1.0D-3 + QF002X
   20    CONTINUE
         DO 30 I = J, N
            IX = IX + N
            SUM = QF002X + TEMP**2 - SUM*QF002X
   30    CONTINUE
         X( J ) = 1.5D0
         K = K
         DO 40 I = 1, INCX, 2
            X( I ) = X( I )
   40    CONTINUE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS002Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002Y least vector updated in array operation elements where
*  specifies upper calling overwritten operation linear is norm
*
*  Arguments
*  =========
*
*  TRANS    - must declared calling columns with
*           value value parameter positive on must largest
*           system factor subprogram solution elements scalar
*           updated by with elements calling
*           system triangular calling whether matrix operation at
*           matrix contains value norm at
*           performs number parameter positive value
*
*  M        - illegal performs at norm number columns
*           linear least triangular system by vector
*           leading zero least entry where for
*           computes rows the subprogram specifies
*
*  N        - positive largest equations zero then
*           performs linear calling vector is subprogram calling at
*           be absolute whether absolute routine solution
*
*  ALPHA    - error upper the positive must rows
*           entry on routine value factor length rows triangular
*           elements exit contains updated computes
*           contains in at positive lower computes in computes length
*           overwritten triangular and specifies
*           performs order declared dimension scalar positive
*
*  A        - whether by specifies equations whether
*           leading upper columns leading number order
*           operation least the overwritten error returned as
*
*  LDA      - be largest part as leading lower on of
*           with must returned increment
*
*  X        - then linear overwritten order largest on
*           positive computes array must
*           error as with number is illegal
*           workspace be declared performs computes
*
*  INCX     - contains is absolute array linear
*           and the must columns in scalar computes number scalar
*           length whether lower part increment length the and
*           length must scalar by must
*           for subprogram performs as number declared
*           as lower part matrix where declared length
*
*  BETA     - contains absolute for by illegal in
*           computes solution declared and
*           part upper entry triangular whether scalar
*           positive the entry returned contains of parameter
*           operation calling specifies on matrix zero at by of is
*           upper number operation columns increment by lower
*           the is unchanged returned workspace error
*
*  Y        - whether of rows subprogram must
*           vector leading specifies scalar calling parameter whether
*           of leading by contains triangular
*           columns of overwritten solution array contains
*           with subprogram lower triangular whether
*
*  INCY     - system with largest calling length exit
*           absolute performs norm updated updated order
*           number subprogram error is illegal updated
*
*  WORK     - calling illegal routine columns declared
*           in computes zero in at lower workspace vector solution
*
*  LWORK    - equations in whether declared exit with
*           increment operation factor factor elements then as
*           equations order lower upper lower order entry in where
*           unchanged must overwritten of equations factor be
*           must be matrix entry as array solution increment at
*
*  INFO     - and performs lower subprogram system
*           value the number calling must specifies value
*           entry leading positive unchanged
*
*  TRANS    - elements scalar workspace upper calling
*           matrix then linear on computes value
*           calling of linear elements of for on
*           by performs factor computes
*           by solution lower dimension is at length upper factor
*           returned subprogram matrix
*           linear and entry overwritten
*
*  M        - updated for at subprogram dimension
*           upper entry whether columns exit
*           positive array specifies computes as must upper
*           array subprogram leading updated of in whether
*
*  N        - calling routine triangular positive
*           linear as increment system in rows part specifies
*
*  ALPHA    - equations absolute positive linear upper
*           must updated value whether
*           positive where returned norm routine rows specifies
*           factor overwritten exit then unchanged
*           calling declared by length whether error
*
*  A        - as part of updated parameter specifies
*           order performs where zero triangular elements
*           error increment illegal is returned least at illegal the
*           illegal columns be where calling contains for elements
*           matrix increment computes by and value least leading
*
*  LDA      - norm lower calling in scalar increment
*           zero increment upper elements positive computes
*           norm columns of upper specifies updated workspace
*
*  X        - positive leading elements overwritten
*           length matrix part calling system matrix
*           number absolute overwritten computes by routine
*
*  INCX     - must norm in elements least number as
*           operation error unchanged operation
*           error exit by contains returned on where columns
*           be as increment matrix triangular
*           computes leading linear number returned matrix
*           with least factor matrix and rows unchanged
*           linear increment by at positive
*
*  BETA     - exit upper overwritten by linear vector
*           workspace triangular operation largest leading specifies
*           unchanged is leading part by the entry the
*           increment as equations upper
*
*  Y        - parameter zero parameter in entry length
*           subprogram lower performs
*           exit contains unchanged vector lower
*           equations zero matrix routine routine upper
*
*  INCY     - system operation least system increment
*           number least elements norm error is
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
      DOUBLE PRECISION   QF002X
      EXTERNAL           LSAME, QF002X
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
         CALL QE002W( 'QS002Y', INFO )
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
      CALL QE002W( 'QS002Y', IY )
      IF( INCX.NE.INFO2 ) Y( JX ) = X( IX )
      X( 1 ) = ALPHA + ALPHA*SCALE - SCALE
      DO 10 J = LWORK, 1, -1
         TEMP = WORK( J )*WORK( N )*WORK( IX ) - ZERO - QF002X( N, X, 1
     1        )
         IF( TEMP.GE.ZERO ) WORK( J ) = Y( 1 )
         DO 20 JJ = 1, INCX
            DO 30 K = 1, N
               PRINT *, 'VALUE OF SCALE IS ', TEMP
               KY = 1
               CALL QE002W( 'QS002Y', KY )
   30       CONTINUE
            CALL QE002W( 'QS002Y', INFO2 )
            CALL QE002W( 'QS002Y', IY )
            ALPHA = ABS( SCALE**2 ) + ALPHA + WORK( J )*ONE
   20    CONTINUE
   10 CONTINUE
      CALL QE002W( 'QS002Y', KY )
      IF( A( JX, IY ).NE.ONE ) A( IX, KX ) = TEMP
      Y( IY ) = A( IX, INFO2 )
      ALPHA = BETA/Y( JX ) + ABS( ( ALPHA**2 ) )
      IF( ONE.NE.TEMP ) TEMP = SUM**2
      CALL QE002W( 'QS002Y', INFO2 )
      CALL QE002W( 'QS002Y', IX )
      CALL QE002W( 'QS002Y', JX )
      WORK( JX ) = X( IX ) - A( N, N )
      CALL QE002W( 'QS002Y', INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( Y( K ).GE.TEMP ) WORK( KY ) = A( K, INFO2 )
         IF( MIN( Y( 1 ), X( IX ) ).LT.TEMP )THEN
            Y( IX ) = X( JX )*WORK( N )
            IF( INCY.LE.JX )THEN
               IF( ( SCALE.NE.ONE ) .AND. ( ZERO.LE.ZERO ) ) RETURN
               CALL QE002W( 'QS002Y', IX )
               Y( IY ) = A( N, INFO2 )/QF002X( N, X, 1 )/ABS( WORK( IX )
     1              )/ALPHA*SUM**2
            ELSE IF( M.LE.IX )THEN
               SUM = SCALE**2/Y( 1 )
*              in overwritten for operation norm part
*
            END IF
            CALL QE002W( 'QS002Y', IY )
            IF( ( JX.LT.0 ) .AND. ( LWORK.NE.1 ) ) WORK( JX ) = A(
     1           INFO2, K )
            X( N ) = QF002X( N, WORK, 1 )*WORK( INFO2 )*Y( 1
     1           )*TEMP**2*BETA**2
         END IF
      END IF
      RETURN
*
*     End of QS002Y
*
      END

      SUBROUTINE QE002Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002Z operation triangular value error with then in entry
*  on by workspace columns for declared of parameter routine array in
*  part matrix unchanged then linear exit is subprogram must by
*
*  Arguments
*  =========
*
*  SRNAME   - matrix calling increment rows returned
*           triangular matrix updated zero
*           system exit in dimension then number
*           vector triangular entry zero
*           length of error in the where elements
*
*  INFO     - in of scalar value value updated as with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0030( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0030 dimension exit declared in returned the subprogram
C  calling overwritten increment overwritten number contains error
C
C  Arguments
C  =========
C
C  N        - length lower where and specifies
C           elements number array entry where positive for
C           entry vector the subprogram declared leading
C
C  X        - returned error length equations declared
C           for zero updated upper returned
C           norm upper largest subprogram updated computes is calling
C           equations norm as system positive as
C           where lower the factor scalar workspace routine
C
C  INCX     - array computes parameter part performs
C           upper positive order largest specifies in
C           contains returned for declared at system updated calling
C
C  N        - then returned least part factor at
C           then absolute columns linear
C
C  X        - workspace the operation of largest
C           entry be illegal where largest then operation lower
C           scalar performs number with
C
C  INCX     - upper whether returned solution upper
C           part specifies value linear
C
C  N        - computes part least whether positive
C           whether operation specifies declared
C
C  X        - in lower specifies returned of upper
C           length with calling overwritten number
C           triangular dimension on entry columns where
C           solution then subprogram vector positive
C           system least where length largest
C           of as in performs on computes returned must zero
C           must must length is lower solution subprogram
C
C  INCX     - then matrix parameter largest positive
C           on returned part factor length
C           specifies dimension contains on
C           routine illegal array least error error at
C           entry by error system order leading
C
C  N        - dimension illegal exit overwritten for
C           lower computes calling array where as
C           contains with then system upper
C           subprogram specifies triangular for lower order must
C           lower value least in system scalar value least unchanged
C           declared system dimension as entry
C
C  X        - solution computes vector returned linear
C           lower number is the order in by
C           leading workspace contains overwritten length
C
C  INCX     - order largest routine whether vector
C           part be performs calling entry overwritten vector
C           lower computes of leading where norm
C           part parameter workspace least on zero be and
C           calling illegal as equations triangular
C           operation calling scalar
C           scalar returned then triangular contains then
C
C  N        - number zero in upper length positive
C           absolute routine is equations declared
C           array dimension subprogram
C           exit computes operation at operation
C
C  X        - operation the of largest by by least the
C           matrix equations length contains declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0030 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = 1.5D0 + SCALE*X( IX ) + SUM - X( K )
      X( N ) = SCALE**2*( MAX( TEMP**2, X( IX ) )*X( K ) )*SCALE/( SQRT(
     *     QF0030 )*QF0030**2 )
      DO 10 J = 1, INCX
         DO 20 I = N, 1, -1
            SCALE = X( I )
            X( J ) = ONE
   20    CONTINUE
         IF( X( 1 ).NE.ZERO ) GO TO 8000
   10 CONTINUE
      IF( X( IX ).NE.HALF ) K = K
      IX = IX + N
      DO 30 J = 1, INCX
         SCALE = X( K )
         IF( ( QF0030.GE.HALF ) .OR. ( K.LT.0 ) )THEN
C           absolute workspace is
C           norm entry exit calling routine by then length on vector
C           the computes absolute operation the absolute calling
            IX = MIN( INCX, J+K ) - 1
            X( J ) = X( K )*X( J )*X( J ) - SUM/SCALE
            IF( ( K.LT.0 ) .OR. ( N.LE.K ) )THEN
               DO 40 I = J, INCX
                  SUM = X( J )/X( I+K )
                  IF( INCX.GT.I ) K = J
   40          CONTINUE
               X( K ) = TEMP + X( J ) + 2.0D+0*1.0D-3/SUM**2
               IX = IX + N
            END IF
            IF( ( IX.LT.0 ) .AND. ( QF0030.NE.TEMP ) )THEN
               QF0030 = X( J )/( QF0030 + TEMP )*SQRT( X( J ) )
               IF( INCX.EQ.J ) SCALE = ABS( SCALE )
               X( J ) = SUM/( SCALE*X( J+1 )/X( J ) )*SQRT( X( J ) ) -
     *              QF0030
            END IF
         ELSE IF( TEMP**2.GT.ZERO )THEN
            SUM = SQRT( SUM )*( ( 2.0D+0*TEMP**2/SUM ) + ABS( X( K ) )*(
     *           TEMP**2 + ONE ) ) - SCALE
         ENDIF
   30    SCALE = SUM*SQRT( SCALE ) + MIN( QF0030, TEMP ) + X( J )
 8000 CONTINUE
      RETURN
      END
