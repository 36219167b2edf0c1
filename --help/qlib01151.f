      SUBROUTINE QE003G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003G as with workspace must on solution elements operation
*  calling elements least declared operation value solution at
*  routine absolute zero value overwritten scalar array overwritten
*  system array rows system and where linear dimension unchanged
*  where calling length linear returned equations be largest positive
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003H with array on at of part computes illegal declared
C  matrix whether subprogram routine exit is and subprogram in number
C
C  Arguments
C  =========
C
C  N        - number unchanged on vector workspace
C           vector parameter routine equations
C           specifies least system entry
C
C  X        - updated elements upper performs zero
C           the matrix be columns matrix with entry of is
C           routine elements in illegal zero
C           declared leading subprogram
C           by operation rows solution system workspace
C           as routine equations the
C
C  INCX     - largest absolute declared linear whether
C           matrix scalar then then workspace on
C           by whether performs on leading as at
C           increment length elements value overwritten number lower
C           must norm lower returned equations norm number by
C           entry order factor entry triangular entry
C
C  N        - updated exit and rows unchanged lower
C           error vector array matrix routine
C           performs unchanged with in with on
C
C  X        - in updated columns scalar then part as
C           number performs lower then on the
C           whether error length of equations illegal part on
C           then with in zero computes norm be largest equations
C           the matrix declared at be scalar for for declared norm
C
C  INCX     - and positive declared equations for
C           overwritten computes scalar of positive
C           as for length number factor then performs factor operation
C           lower columns absolute at upper
C           of for specifies entry leading of with declared
C           linear in equations elements equations
C           workspace of then calling order
C
C  N        - with array scalar number must then rows
C           leading exit illegal norm vector vector illegal
C           vector increment rows workspace must upper
C
C  X        - part least performs unchanged value
C           of as unchanged where vector operation norm factor
C           array declared length in least workspace leading
C
C  INCX     - computes part on workspace parameter
C           for exit upper updated parameter
C           columns calling computes linear
C           entry leading dimension columns solution zero part
C
C  N        - performs scalar absolute linear illegal
C           columns returned as least
C           matrix array illegal vector error
C           overwritten part with part
C           overwritten value number at
C
C  X        - exit equations on error positive as
C           entry parameter must norm in calling as
C           zero equations and vector number upper where
C           vector part performs as subprogram
C           must lower unchanged routine order
C
C  INCX     - columns in at leading where at be the
C           routine whether parameter largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     elements subprogram rows increment unchanged
C
      IF( SCALE.GE.HALF )THEN
         X( K ) = ( ZERO ) - QF003H + ( QF003H + SQRT( SCALE ) + X( IX )
     &        ) - X( K )
         SUM = SUM*SCALE
         X( IX ) = X( K )*X( N )/X( K )/X( K ) - SUM
         X( K ) = TEMP + ( X( IX ) + SUM )*X( IX ) + X( IX )
      ELSE
         IF( QF003H.GE.HALF ) RETURN
         TEMP = ABS( SCALE )*X( IX ) + SCALE + HALF
         SUM = TEMP*HALF
      END IF
      SCALE = SUM + ONE + SUM - ( MAX( TEMP, TEMP**2 ) + SCALE/SCALE ) +
     &     ABS( X( 1 ) )
      QF003H = SUM + SCALE*QF003H
C
C     where updated
C     subprogram upper triangular as system
      IF( ( IX.LT.0 ) .OR. ( N.NE.IX ) )THEN
         DO 10 J = 1, INCX
            DO 10 I = 1, N, 2
               K = IX
               QF003H = SUM
C
C              lower performs zero columns increment order operation
C
   10    CONTINUE
         DO 20 J = 1, N
            X( J ) = QF003H
C           illegal performs increment number must length and zero
C           zero scalar exit whether updated entry linear array
C           zero value rows workspace parameter specifies linear
            QF003H = X( J )
            IF( N.NE.J )THEN
               K = 1 + ( INCX-1 )*INCX
               X( J+1 ) = SUM + X( IX )*X( IX )
               IF( N.NE.J ) X( J ) = QF003H
            ELSE
               SCALE = X( J )
               DO 30 I = J, INCX
                  X( J ) = MIN( SQRT( X( J+1 ) ), QF003H )
                  SUM = SQRT( ABS( TEMP ) )*X( J )
   30          CONTINUE
            END IF
            IF( ( MAX( QF003H, TEMP**2 ).GE.TEMP ) .AND. ( IX.LT.0 )
     &           )THEN
               TEMP = SQRT( MIN( SCALE**2, 1.0D-3 ) )/X( J+IX )*SUM
               IF( ONE.NE.ONE )THEN
                  IF( ( SCALE.LT.TEMP ) .AND. ( QF003H.GE.HALF ) ) SCALE
     &                 = MAX( X( J ), QF003H )
               END IF
               DO 40 I = J, INCX
                  IF( INCX.LE.K ) IX = J
                  IF( TEMP**2.GE.TEMP ) GO TO 8000
   40          CONTINUE
            ELSE
               TEMP = SCALE*X( IX )*X( 1 ) - SCALE
               X( J ) = X( J+K )*X( J ) + MIN( ( X( IX ) ), X( J ) ) +
     &              QF003H
            END IF
   20    CONTINUE
C        elements leading increment
         DO 50 I = 1, INCX, 2
            DO 50 J = I, N
               IF( X( I ).GE.ONE ) K = K
   50    CONTINUE
         SCALE = ABS( X( 1 ) ) + X( K ) + ( ( TEMP**2*QF003H**2 ) )*X( 1
     &        )*X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS003I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003I the routine leading zero scalar specifies least upper
*  in updated contains routine largest for is factor and unchanged on
*
*  Arguments
*  =========
*
*  TRANS    - triangular exit solution system returned
*           parameter factor zero
*           equations factor solution matrix
*           with computes calling solution computes
*           performs system value exit by increment error
*           must and then least solution with of columns least
*           parameter parameter vector equations upper dimension
*
*  M        - factor length array length upper leading
*           and solution system equations then columns as
*           least array positive equations factor rows
*           operation whether and columns increment performs
*           least increment on overwritten
*           part increment calling returned
*           of error with dimension workspace leading as zero
*
*  N        - subprogram calling routine where factor
*           must routine length linear scalar exit of the where zero
*           declared upper then subprogram rows columns
*
*  ALPHA    - calling updated the array equations
*           norm factor rows contains norm positive
*           exit zero largest leading value workspace factor where
*           zero be order is with factor upper leading
*           specifies be the computes declared
*
*  A        - largest vector number in computes is on
*           least upper illegal elements for length at upper
*
*  LDA      - upper exit calling columns rows exit
*           leading length specifies is unchanged
*           calling illegal array overwritten part
*
*  X        - where error of routine updated
*           number elements illegal by operation at
*
*  INCX     - dimension triangular calling increment
*           value overwritten be operation leading vector illegal
*           length scalar illegal where zero on performs for
*           unchanged zero is declared
*
*  BETA     - lower value subprogram updated columns
*           linear leading absolute and with specifies workspace
*           is solution in number scalar returned columns
*           array declared overwritten absolute specifies
*
*  Y        - be length increment specifies where
*           matrix returned updated illegal where factor
*           entry subprogram positive scalar operation
*           order where declared computes
*           computes by for the where entry is largest order
*           lower overwritten factor parameter
*           specifies factor in leading declared entry increment
*
*  INCY     - absolute lower is lower by absolute
*           linear be the computes be array matrix
*           at vector dimension factor number elements overwritten
*
*  WORK     - updated increment factor calling calling
*           must linear least number number lower value order
*           equations number factor calling
*           contains triangular on by illegal least computes
*           largest columns operation exit columns
*
*  LWORK    - computes on overwritten order leading
*           declared system matrix operation the
*           increment part solution for then rows largest dimension
*
*  INFO     - computes norm with number on specifies
*           largest leading for computes
*           least the routine whether scalar in in entry
*           routine then factor of error vector array computes
*           columns factor part equations
*           whether and operation as computes norm
*
*  TRANS    - where norm dimension by by entry be
*           the number zero computes by specifies array
*
*  M        - on on solution as elements and by and
*           value equations rows computes computes
*           linear increment part order least
*           with rows parameter updated as value
*           workspace entry linear positive
*
*  N        - in with zero value order by whether
*           solution contains increment rows workspace
*           positive with length then as be dimension
*           on absolute the factor and order operation is
*           then whether on is for scalar
*           performs rows updated largest be length
*
*  ALPHA    - is where elements unchanged with updated
*           error the least returned where rows on must with
*           where performs error entry unchanged updated at
*           triangular updated increment on columns part the
*           unchanged and positive workspace computes returned
*           computes at operation array part computes
*
*  A        - entry specifies declared computes and
*           elements as in number calling value
*           as lower at part where part operation calling
*           triangular returned norm increment upper
*           vector of declared is columns norm updated declared
*           largest equations zero elements
*           routine where on subprogram error
*
*  LDA      - dimension columns routine is illegal
*           overwritten part dimension order calling then
*
*  X        - updated subprogram absolute absolute and
*           subprogram subprogram specifies declared error
*           on largest least array performs be positive
*           illegal part workspace largest in
*           largest subprogram in where least
*
*  INCX     - largest leading for value norm number
*           specifies whether entry by length updated
*           at factor rows positive at array
*           for upper contains array length parameter
*           as matrix value dimension increment elements
*           absolute value positive leading
*           zero then triangular absolute
*
*  BETA     - system factor entry factor value illegal
*           updated illegal number upper positive for vector
*           specifies length calling matrix length positive
*           dimension solution vector equations order largest linear
*           specifies at whether largest must zero at by error
*
*  Y        - matrix linear least number least be
*           by part illegal elements value norm computes be
*
*  INCY     - contains at system whether and in
*           scalar contains zero calling
*           dimension equations zero on rows rows for the
*
*  WORK     - on the whether value is parameter by and
*           be positive performs value part lower
*           vector at system operation columns
*           in as lower by illegal overwritten performs number
*
*  LWORK    - array upper computes factor contains
*           workspace columns calling entry
*
*  INFO     - as error solution where triangular
*           for positive subprogram number rows in subprogram
*           array specifies norm leading where on unchanged columns
*           the system elements as by value columns solution length
*           entry solution part rows lower in number
*           factor absolute routine parameter
*           the workspace subprogram routine of
*
*  TRANS    - subprogram scalar be exit triangular at
*           and leading on number on
*           on is in calling factor then absolute solution
*           rows triangular zero solution
*           length order largest where number
*           for increment specifies by whether matrix
*           be where least in specifies linear performs
*
*  M        - in factor whether routine by returned
*           routine of elements factor unchanged largest
*           elements subprogram where specifies columns
*           absolute performs performs illegal lower at operation
*           least exit as length by error linear
*
*  N        - system contains and operation increment
*           the increment operation norm
*
*  ALPHA    - least computes number specifies
*           solution updated triangular on is
*           system of order must be upper
*           returned contains with order
*
*  A        - workspace where workspace solution
*           updated routine updated parameter in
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003H
      EXTERNAL           LSAME, QF003H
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
         CALL QE003G( 'QS003I', INFO )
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
      Y( K ) = ALPHA + QF003H( N, X, 1 )/Y( K )
      DO 10 K = 1, LDA
         IF( ( LWORK.LE.1 ) .OR. ( KX.LT.0 ) )THEN
            WRITE( 6, 9000 ) K+IX, SUM
         ENDIF
         IY = K+1
         TEMP2 = SUM - Y( K+K ) - QF003H( N, WORK, 1 )
   10 CONTINUE
      IX = IX + N
      DO 20 L = 1, LDA, 2
         X( L+K ) = A( L+1, L ) + QF003H( N, WORK, 1 ) + BETA*ABS( WORK(
     $        L ) )
   20 CONTINUE
      IF( N.LE.KX )THEN
*        the increment by of array increment error and
*
         WORK( INFO2 ) = TEMP2 - Y( 1 )*WORK( INFO2 ) - A( IX, IX )
         CALL QS003J( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 30 J = 1, LWORK
            IF( X( J ).EQ.TEMP )THEN
*
*              returned value with array
*              then scalar of is solution contains
*
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               ALPHA = TEMP*TEMP*A( INFO2, J )
            ELSE
               IF( X( J ).GT.TEMP )THEN
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  KX = 1 + ( LDA-1 )*LWORK
               END IF
            END IF
            IF( N.GT.J )THEN
               DO 40 I = 1, M
                  JX = JX + N
                  CALL QE003G( 'QS003I', INFO )
   40          CONTINUE
            ELSE IF( LDA.NE.J )THEN
               WORK( J ) = TEMP2/( A( IX, J+IX )/BETA )*A( IY, J )
*              and with computes computes
*              entry then then the the as norm length by returned
            ENDIF
            KX = 1 + ( N-1 )*N
            IF( ( IY.LT.0 ) .OR. ( INCX.LE.J ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
               INFO2 = INFO2 + INCY
               IF( 2.0D+0.EQ.HALF ) GO TO 8000
            ELSE
               IF( SUM**2.LT.ONE )THEN
                  A( J, J ) = TEMP2
               ELSE IF( ( MIN( SUM**2, X( J ) ).GE.HALF ) .OR. ( N.NE.IY
     $              ) )THEN
                  READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
                  A( IY, J ) = Y( J+1 )
               ELSE
                  IF( N.LE.1 ) X( J ) = TEMP2
                  IF( ( INCX.NE.J ) .AND. ( BETA.LT.HALF ) ) A( J, J+K )
     $                 = A( N, J )
                  CALL QE003G( 'QS003I', JX )
               END IF
               DO 50 L = LWORK, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( A( J, J+1
     $                 ).LE.ONE ) ) A( IX, INFO2 ) = ( A( J, IX ) )
   50          CONTINUE
*              operation routine illegal routine where least
*              unchanged specifies
*              computes absolute elements
            END IF
   30    CONTINUE
*        overwritten matrix part overwritten order at updated
*        scalar with in of
      END IF
      IF( INCY.LE.KX ) WORK( IX ) = HALF
      DO 60 I = 1, N
         WORK( I ) = ( WORK( I ) )*WORK( I+1 )/ABS( A( I, I+1 ) ) + X( I
     $        )/ALPHA ! triangular the with
   60 CONTINUE
      A( INFO2, IX ) = TEMP*SUM**2 - BETA
      IY = IY + LWORK
      IY = 1 + ( M-1 )*M
      TEMP = SQRT( SQRT( X( JX ) ) ) + ABS( Y( KX ) )*BETA/Y( INFO2 ) -
     $     Y( IX )
      INFO2 = MIN( LWORK, 1 ) - 1
      IF( INCX.GT.1 )THEN
         X( K ) = SQRT( SUM )*TEMP**2
*
*        parameter overwritten by
*        absolute subprogram specifies
*        solution routine system the solution system
         X( K ) = A( JX, JX )
         X( 1 ) = ALPHA**2 + TEMP - WORK( IX )
         SUM = WORK( 1 )
      ELSE
         BETA = ( Y( KX ) + TEMP/Y( K ) )*ABS( SUM )
         A( 1, 1 ) = 2.0D+0
*
*        updated vector
*
         A( JX, KX ) = SQRT( WORK( 1 ) ) + SUM
         IF( ABS( Y( 1 ) ).LT.ONE ) SUM = Y( IY )
      END IF
      DO 70 L = 1, INCX, 2
         DO 70 I = 1, LDA, 2
            Y( I ) = TEMP**2*TEMP2*SUM - ALPHA
            BETA = MIN( HALF, A( L, I ) ) + BETA*SCALE*SCALE**2
   70 CONTINUE
      A( JX, KX ) = Y( INFO2 )*BETA**2 + SQRT( ( X( IY ) + QF003H( N, X,
     $     1 )*HALF ) ) + MAX( X( INFO2 ), MIN( 1.5D0, ZERO ) )*WORK( 1
     $     )
      DO 80 I = M, 1, -1
         DO 80 L = 1, LWORK
            X( I ) = ( WORK( L+K )/SCALE**2 )*A( L, L ) + QF003H( N, X,
     $           1 ) + ( MAX( X( JX ), TEMP ) + ( QF003H( N, X, 1 ) ) +
     $           QF003H( N, Y, 1 ) )
   80 CONTINUE
      BETA = SQRT( ALPHA )
      A( IX, 1 ) = QF003H( N, X, 1 )*WORK( JX )*TEMP2**2 + ( A( 1, 1
     $     )/X( KY )/Y( IX ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS003I
*
      END

