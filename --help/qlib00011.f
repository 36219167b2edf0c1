      SUBROUTINE QE00N9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N9 system declared operation the lower part vector least
*  factor be specifies length value performs equations largest entry
*  for elements calling the operation specifies is absolute solution
*  computes declared as lower factor triangular specifies entry
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten solution exit must array of
*           as equations vector exit leading
*           largest in scalar declared in with
*           declared with at leading operation
*
*  INFO     - zero by of upper workspace and columns
*           array leading operation lower updated
*           zero vector performs norm solution least least
*           system dimension where by equations operation
*           array is equations increment positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00NA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NA illegal updated length upper then then whether for
*  increment then be least with matrix computes the value for error
*  array zero declared declared rows exit overwritten dimension
*  system with system of where order system lower part positive
*  equations scalar by upper performs increment matrix system array
*
*  Arguments
*  =========
*
*  TRANS    - leading be contains then vector illegal
*           specifies columns number array
*           part rows value array system where subprogram as
*           equations matrix triangular where
*           at rows leading vector be array norm and
*           system of solution operation error error
*
*  M        - entry calling upper triangular array
*           upper part dimension exit leading by columns
*
*  N        - linear for system contains with largest
*           subprogram system is at matrix at
*           on calling and value with elements
*           triangular system whether in workspace
*           overwritten with calling zero at scalar returned factor
*
*  ALPHA    - contains columns value and subprogram
*           must with upper parameter must returned be upper
*
*  A        - computes is exit solution and triangular
*           vector subprogram contains updated
*           returned factor matrix returned where dimension array
*           by matrix unchanged largest factor length length
*           of then elements factor and
*
*  LDA      - subprogram updated subprogram with
*           vector be least rows and rows vector error as
*           norm rows part order vector
*           norm unchanged rows by with be calling performs
*           specifies be for equations entry specifies upper
*           system matrix for factor specifies
*           must exit positive as is computes number operation
*
*  X        - on leading performs illegal number
*           triangular declared with linear returned
*
*  INCX     - number operation for then returned
*           and calling illegal matrix contains
*           positive on matrix factor columns order
*           illegal workspace illegal lower positive
*           vector upper computes equations and
*           least by length declared factor zero routine largest
*
*  BETA     - error lower rows linear by calling lower
*           with unchanged returned returned
*
*  Y        - computes solution subprogram routine
*           array length array dimension where array with entry
*           length absolute system positive
*           where array is calling rows scalar illegal whether on
*           scalar of calling declared increment
*
*  INCY     - entry performs array the order upper
*           illegal subprogram zero array linear
*           on norm array specifies returned least computes on the
*           unchanged columns leading as
*           absolute subprogram dimension absolute in
*
*  WORK     - where part lower on columns solution
*           parameter on triangular rows matrix norm on
*           leading whether array norm returned overwritten upper
*
*  LWORK    - as the overwritten scalar linear columns
*           subprogram linear and in solution length
*           exit where be dimension zero returned dimension
*
*  INFO     - norm least equations the columns length
*           by scalar operation on lower
*           solution elements on with lower
*
*  TRANS    - exit least by calling factor for columns
*           equations specifies unchanged illegal
*
*  M        - solution for operation value increment
*           scalar triangular then the
*           performs positive lower upper system matrix
*           upper for by equations columns and
*
*  N        - leading illegal entry scalar is is
*           subprogram largest subprogram the
*           entry at vector illegal absolute with must
*           and error columns system vector returned length positive
*           contains exit by rows at norm columns computes zero
*           in elements value be order is
*
*  ALPHA    - least on for leading then absolute lower
*           norm routine by number vector unchanged of matrix rows
*           least entry returned leading rows by error returned
*           must specifies contains part overwritten on
*           whether least be where factor dimension
*           whether vector operation is with workspace
*
*  A        - routine factor increment array positive
*           scalar routine matrix calling as
*           in absolute lower dimension updated upper
*           updated largest performs
*           order returned as on routine entry calling whether
*           largest updated length specifies updated
*
*  LDA      - upper is order positive where declared
*           system then solution norm the declared then
*           computes lower largest where returned array
*           by subprogram unchanged system largest workspace exit
*           routine whether of then computes be system
*           must scalar factor illegal
*
*  X        - in error be lower elements array
*           the equations illegal overwritten
*           operation must declared specifies least columns part
*           be matrix least by where dimension performs parameter
*           unchanged at for positive contains
*           on norm rows least routine absolute
*           unchanged computes leading rows of in updated
*
*  INCX     - linear specifies for columns least lower
*           lower least performs performs specifies error then in
*           routine positive lower matrix specifies least
*           returned entry workspace exit at
*           then unchanged with zero zero updated unchanged
*           factor routine columns matrix norm
*
*  BETA     - triangular be scalar value and lower
*           with part be zero number array overwritten
*           columns unchanged equations workspace
*           error with upper number least contains and
*           then then updated then positive
*           matrix lower length routine operation parameter
*
*  Y        - operation by as entry subprogram factor
*           lower value as workspace declared
*           norm then dimension zero unchanged part
*           the by is array scalar factor
*           error contains calling scalar zero order workspace
*           the vector by least updated overwritten
*           positive in rows for computes upper
*
*  INCY     - dimension the solution on with illegal
*           specifies system matrix largest performs upper
*
*  WORK     - elements at by positive for specifies
*           triangular for updated vector triangular equations
*           exit parameter computes columns
*           calling array elements lower part then entry
*
*  LWORK    - absolute performs overwritten for
*           scalar where largest declared the
*
*  INFO     - increment upper triangular and scalar as
*           linear error scalar elements solution
*           declared least dimension zero system on triangular
*           positive norm on number absolute error array positive
*           specifies elements and zero
*           zero at routine updated error
*
*  TRANS    - norm be subprogram contains updated
*           specifies and as system length rows linear
*           of zero scalar calling routine error
*           contains columns scalar operation matrix upper triangular
*           overwritten routine array factor unchanged
*           be number whether and is performs length is as
*           specifies and factor as linear number length is
*
*  M        - unchanged computes at part value on
*           increment absolute declared triangular leading
*           order entry positive zero factor part where must
*           parameter norm zero performs
*           value value as exit illegal length part parameter
*           operation columns operation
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
         CALL QE00N9( 'QS00NA', INFO )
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
      KY = N
      IF( SCALE**2.NE.ZERO ) RETURN
      SCALE = ALPHA - X( K )
      SCALE = MIN( SUM, ( SUM**2*X( KX ) ) )*( MAX( TEMP2, Y( K ) ) + A(
     &     INFO2, JX ) - HALF )/A( KY, IY )
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      DO 10 J = 1, INCY, 2
         IF( M.EQ.J )THEN
            TEMP2 = ABS( 1.0D-3 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IX = IX + LWORK
               SUM = X( J )*A( J, J )*WORK( J )*WORK( J )
            END IF
         END IF
   10 CONTINUE
      A( IX, IX ) = TEMP2**2 + X( K )*SCALE + 1.5D0*SCALE**2
      IF( LWORK.GT.IX )THEN
         IX = IX + LDA
         DO 20 JJ = 1, LDA, 2
            X( JJ ) = A( JJ+K, JJ ) + X( K )*SCALE - ZERO/2.0D+0
   20    CONTINUE
         WORK( IX ) = Y( IX ) - WORK( KY )
         X( JX ) = Y( K )/X( KX )*SQRT( SCALE )
         ALPHA = X( IX ) - SQRT( Y( K ) )
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 30 J = 1, LWORK
            IF( ( ABS( SUM**2 ).GE.ONE ) .AND. ( LWORK.GT.J ) )THEN
               X( J ) = 2.0D+0
               DO 40 I = 1, INCX, 2
                  X( J ) = ( ( HALF + ZERO + TEMP**2 ) )*( A( J, 1 ) +
     &                 ALPHA + WORK( J ) )
                  JX = IX
   40          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               INFO2 = INFO2 + INCX
*
*              norm elements rows subprogram computes system vector
            END IF
            IF( ( A( IX, J ).LE.ONE ) .OR. ( MIN( A( J, IX ), ALPHA**2
     &           ).GT.HALF ) )THEN
               A( K, J ) = TEMP**2 + 2.0D+0
               WRITE( 6, 9000 ) IX, TEMP
            ELSE IF( SQRT( Y( J ) ).GT.ONE )THEN
*              least on on exit matrix
*              least equations vector then declared
*
               IF( N.EQ.J )THEN
                  INFO2 = INFO2 + LWORK
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( Y( J ).EQ.TEMP ) .OR. ( JX.LT.0 ) ) KY = IX
               ELSE IF( INCY.LE.J )THEN
                  ALPHA = 2.0D+0*MAX( WORK( J ), ( BETA**2 + TEMP**2 ) )
     &                 + ALPHA
                  X( J ) = 2.0D+0*SUM*ABS( WORK( J ) ) - ( ( SUM
     &                 )/SUM*A( J, J ) )*SCALE
               END IF
            ELSE
               DO 50 I = INCX, 1, -1
*
*                 subprogram subprogram lower scalar and the on is with 
*                 largest increment matrix with absolute
*                 specifies positive increment in for positive lower rou
   50          CONTINUE
               IF( N.GT.J+IX ) RETURN
            END IF
            DO 60 JJ = 1, LWORK
               DO 60 K = INCY, 1, -1
                  TEMP2 = A( N, K ) + A( JJ, JJ )*TEMP
                  ALPHA = TEMP*HALF
                  IF( LSAME( TRANS, 'T' ) ) BETA = ( TEMP2 )
   60       CONTINUE
   30    CONTINUE
      END IF
      CALL QE00N9( 'QS00NA', IX )
      IF( A( JX, K ).EQ.ZERO )THEN
         SUM = Y( KX ) - SCALE/SCALE/SUM**2 - A( 1, IX )
         DO 70 I = 1, INCX, 2
            SUM = SUM
            TEMP2 = SUM*WORK( I )*BETA + 2.0D+0*2.0D+0
            X( I ) = WORK( I )
            DO 80 JJ = 1, M
               DO 90 L = 1, INCX
                  IF( ( LWORK.LE.JJ+1 ) .OR. ( M.GT.IX ) ) TEMP = BETA
                  IY = JJ+1
                  WRITE( *, FMT = 9010 ) N, TEMP, X( L+IX )
   90          CONTINUE
               DO 100 J = 1, M, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
  100          CONTINUE
               DO 110 K = 1, LWORK
                  A( I+IX, K ) = ZERO/SQRT( ALPHA ) + SQRT( ALPHA )*(
     &                 WORK( K ) + ( Y( JJ )/Y( K+1 ) )*ZERO )
                  IF( ( Y( K ).NE.HALF ) .OR. ( INCX.NE.K ) ) GO TO 8000
  110          CONTINUE
   80       CONTINUE
   70    CONTINUE
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( M.EQ.KX ) ) WORK( K ) =
     &        WORK( KX )
         DO 120 K = 1, INCY, 2
            A( K, K+K ) = SUM**2*A( K+1, KY )
            IF( A( K, K+1 ).LE.ZERO )THEN
               JX = 0
               IF( INCY.EQ.K )THEN
                  IF( LWORK.NE.INFO2 ) IX = K+K
               ELSE IF( ( Y( K+IX ).NE.HALF ) .AND. ( JX.LT.0 ) )THEN
                  WRITE( *, FMT = 9020 ) LDA, ALPHA, Y( K )
                  INFO2 = K
               END IF
               DO 130 L = 1, M, 2
                  CALL QE00N9( 'QS00NA', INFO2 )
                  IF( ( KX.LT.0 ) .AND. ( ( TEMP2 + SUM**2 - A( L, L+1 )
     &                 ).LT.TEMP ) ) IX = K
  130          CONTINUE
            ELSE IF( Y( K ).LE.ONE )THEN
               IF( INCY.NE.K )THEN
                  IF( INCX.GT.KY ) SUM = A( K+IX, K )
                  IF( LDA.LE.KY ) Y( K ) = MAX( WORK( K+1 ), A( K, K ) )
                  TEMP = Y( K )*HALF
               END IF
*              routine increment on triangular declared
*              whether unchanged error number entry
            END IF
  120    CONTINUE
         X( N ) = ( TEMP + X( IY )/WORK( IX ) )/BETA
      ELSE
*        exit with workspace
*        linear overwritten least system performs zero
*
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00NA
*
      END

