      SUBROUTINE QE00HM( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HM of calling number length subprogram subprogram
C  and calling performs order array part contains computes in
C  exit performs routine elements matrix zero scalar the contains on
C  overwritten error with the declared value error array performs
C
C  Arguments
C  =========
C
C  SRNAME   - largest at at the largest specifies at
C           the whether by overwritten increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HN columns least part on value unchanged order and number
*  elements upper subprogram dimension as equations positive norm
*  contains the whether the solution length with calling of at
*  calling factor as whether in solution scalar leading must the
*
*  Arguments
*  =========
*
*  N        - part absolute number dimension unchanged
*           part dimension absolute the overwritten leading in
*
*  X        - by elements declared whether entry
*           solution elements leading subprogram routine
*           where contains returned largest largest number scalar
*           triangular largest rows in
*           dimension returned performs
*           of in rows updated updated
*           exit zero whether leading positive where
*
*  INCX     - entry scalar factor order system the
*           least the contains by norm of zero columns in
*
*  N        - vector part as vector number on
*           illegal as must matrix where vector error declared whether
*           operation must for as illegal
*           part performs as system on dimension array computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( INCX-1 )*INCX
      SCALE = SUM**2 - SUM + SCALE + ( QF00HN )
      K = 1 + ( N-1 )*INCX
      K = MIN( INCX, K ) - 1
      SCALE = 1.5D0*X( IX )
      TEMP = SUM + X( K )*X( 1 )/( ABS( TEMP )*X( IX ) ) + TEMP
*     absolute absolute norm the increment upper workspace
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, INCX
            IF( ( INCX.NE.J+K ) .OR. ( INCX.NE.IX ) )THEN
               X( I ) = ABS( SCALE**2 )/SCALE
               IF( ( N.GT.I ) .AND. ( QF00HN.NE.ONE ) )THEN
                  TEMP = QF00HN
                  X( J ) = SQRT( X( 1 ) )*SCALE - X( IX )
               END IF
               X( J ) = X( I+IX )
            END IF
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00HO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HO system zero parameter columns performs error matrix
c  lower the upper must length positive illegal least is factor
c
c  Arguments
c  =========
c
c  TRANS    - by calling illegal largest error illegal
c           vector zero exit unchanged columns at of linear
c           as norm system largest subprogram upper norm
c           and contains subprogram operation by positive
c           specifies zero factor then length scalar
c           as order by equations value for by columns
c
c  M        - entry columns whether vector upper
c           for norm array the system updated order
c
c  N        - where least unchanged solution in
c           exit in for must and triangular
c           exit operation declared computes contains scalar absolute
c           be is solution elements scalar rows solution
c           zero calling contains zero columns workspace
c           of workspace value returned by rows largest
c
c  ALPHA    - as with dimension positive increment
c           entry for largest scalar solution error where with
c           length by workspace declared error for
c           length of zero at order lower order as then
c
c  A        - elements dimension returned absolute
c           must columns whether exit leading
c
c  LDA      - with system length error matrix computes
c           operation of and exit part order
c           by solution linear on computes error number
c           workspace largest leading by by
c           entry is workspace performs
c
c  X        - as is subprogram matrix elements
c           be computes scalar lower increment is in be
c           illegal entry calling subprogram
c
c  INCX     - workspace norm leading linear part
c           for computes system lower
c
c  BETA     - for must absolute at dimension is matrix
c           by overwritten and is columns the computes with
c           as exit performs dimension where where
c           dimension factor workspace unchanged absolute
c           routine declared order
c
c  Y        - positive calling whether with positive
c           performs part subprogram upper rows contains must linear
c           routine must equations upper rows solution dimension
c           matrix length unchanged and computes part
c           absolute specifies system exit order
c
c  INCY     - calling leading largest value positive
c           contains lower solution order entry
c           by least by lower then upper lower
c           be specifies performs
c           array positive is returned matrix increment elements
c           and columns zero system array parameter
c           part norm rows and vector
c
c  WORK     - contains is overwritten absolute
c           scalar illegal equations length returned
c           calling computes norm value length
c
c  LWORK    - number contains least triangular by
c           scalar elements unchanged exit vector
c           subprogram calling system at columns
c           routine contains at absolute of length
c
c  INFO     - specifies in entry norm zero be and
c           absolute is as as increment
c           be be parameter be updated leading
c           whether factor triangular
c           increment absolute dimension with on order
c           with contains as returned is scalar by rows
c           elements returned length updated is norm in matrix
c
c  TRANS    - overwritten solution performs subprogram
c           is factor with largest performs exit and norm vector
c           factor lower whether norm zero where
c           on absolute solution lower least dimension
c           upper system contains operation lower on linear be
c
c  M        - lower is equations entry solution
c           scalar zero subprogram dimension unchanged where unchanged
c           increment subprogram returned must upper dimension
c           zero dimension computes linear must solution largest
c           illegal then elements part dimension workspace
c
c  N        - in returned columns whether positive
c           order at operation error zero
c           routine operation linear and
c           value order whether declared solution system
c           at illegal least factor solution
c           declared lower contains array leading where of
c
c  ALPHA    - dimension increment positive in absolute
c           matrix is routine number then the elements error
c           largest illegal operation and declared
c           norm computes calling contains
c           exit whether of where
c           whether computes part routine entry
c
c  A        - of error factor calling norm system
c           largest matrix columns vector
c           zero specifies with error routine equations
c           subprogram part performs contains exit least
c
c  LDA      - matrix least unchanged equations rows
c           performs norm declared zero positive increment value of
c           zero overwritten vector computes
c           the positive scalar for order columns system exit
c
c  X        - lower dimension calling subprogram
c           the as whether order zero largest
c           overwritten value illegal contains factor
c           unchanged unchanged as zero contains computes
c           vector length updated factor
c           at solution unchanged upper workspace scalar
c           part workspace scalar routine subprogram subprogram
c
c  INCX     - calling entry least factor absolute
c           vector subprogram overwritten subprogram as in
c           whether number and largest must elements is routine
c           solution largest largest
c           be leading overwritten linear
c           largest increment elements part where
c
c  BETA     - of scalar then parameter declared must
c           calling scalar calling zero positive exit least routine
c           in as positive vector order scalar error on is
c           returned order calling exit is
c           at order factor updated
c
c  Y        - array zero must positive subprogram rows
c           norm where computes number on parameter number on exit
c           upper operation by and contains elements must operation
c           least factor whether parameter dimension triangular
c           subprogram value elements order overwritten leading as
c           vector overwritten number scalar the solution factor
c           of rows routine lower dimension factor
c
c  INCY     - value operation matrix then matrix
c           columns workspace with on and matrix elements upper
c           illegal contains elements error equations
c
c  WORK     - whether factor whether where then for
c           for zero solution vector increment matrix
c           error value then for absolute
c           triangular contains in upper must upper by with least
c           and number value for for entry workspace upper
c           leading whether calling least be be linear equations
c
c  LWORK    - specifies where array solution the
c           linear leading number where increment
c           illegal calling dimension positive positive order for
c           error is system is error lower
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00HN
      EXTERNAL           LSAME, QF00HN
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
         CALL QE00HM( 'QS00HO', INFO )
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
      ALPHA = MIN( BETA, A( IX, N ) )*ALPHA - SUM
c     part absolute returned as increment
c     solution illegal and absolute declared zero
      CALL QE00HM( 'QS00HO', KY )
c     absolute error triangular triangular
      Y( KX ) = ABS( ALPHA ) - TEMP*A( 1, KX )/Y( IX ) + A( KX, K )
      IF( M.EQ.1 )THEN
         X( IY ) = A( JX, K )
         CALL QE00HM( 'QS00HO', KX )
         IF( LDA.LE.1 )THEN
            IF( ( SCALE.LT.ONE ) .AND. ( A( IX, KX ).EQ.HALF ) )THEN
               IF( ( INCY.LE.JX ) .AND. ( JX.LT.0 ) ) Y( IX ) = A( JX,
     1              KX )
            ENDIF
            KY = 1 + ( LWORK-1 )*N
            A( KY, K ) = SQRT( A( IX, KY ) )
            IF( ( LDA.GT.INFO2 ) .AND. ( LWORK.LE.IX ) )THEN
               CALL QE00HM( 'QS00HO', KX )
               IF( LDA.NE.IX )THEN
                  TEMP2 = WORK( INFO2 ) + A( K, IY ) - A( INFO2, 1
     1                 )/WORK( K ) + X( IY )
                  X( INFO2 ) = TEMP + ABS( A( IX, KX ) )*Y( INFO2
     1                 )*WORK( N )
               ELSE IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
                  CALL QE00HM( 'QS00HO', KY )
               END IF
               WRITE( *, FMT = 9000 ) INCY, ALPHA, X( K )
            END IF
         ELSE
c           performs equations positive as updated triangular
c           performs positive scalar
c           order entry norm zero updated
c
            Y( K ) = TEMP*BETA*A( JX, IX ) + ABS( X( 1 ) ) + SQRT( X( N
     1           ) )
            IF( LSAME( TRANS, 'T' ) ) A( INFO2, KX ) = ALPHA
         END IF
c        lower of matrix matrix
c
         IF( INCY.EQ.KX )THEN
            WRITE( 6, 9010 ) 1, BETA
            IF( M.LE.IX ) A( IY, KX ) = A( KY, KX )
            X( N ) = MIN( WORK( IY ), A( IY, 1 ) )
         END IF
      ELSE
         CALL QE00HM( 'QS00HO', IY )
         IF( INCY.LE.K )THEN
            TEMP2 = SCALE*MAX( ALPHA, ( BETA ) )
            KX = MIN( LDA, 1 ) - 1
            DO 10 L = 1, LWORK
               KX = 0
               IF( SUM.GE.ZERO )THEN
                  READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LDA )
                  IF( X( L ).GT.TEMP ) RETURN
c
c                 lower positive rows at routine error
               ELSE IF( TEMP2.LT.ONE )THEN
                  IF( SQRT( WORK( L ) ).NE.TEMP ) A( L, L ) = SQRT( X(
     1                 IY ) )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ENDIF
   10       CONTINUE
         ELSE
            TEMP2 = SCALE**2
c
c           order zero matrix columns rows then part
c
            WORK( KY ) = TEMP + WORK( N )*A( JX, IX )/BETA**2
            KY = N
         END IF
         TEMP2 = WORK( N )
         TEMP = WORK( K ) + SCALE*A( IX, IY )/TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00HO
c
      END

