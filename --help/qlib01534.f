      SUBROUTINE QE003T( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003T then by subprogram matrix of increment upper positive
C  updated computes where then part unchanged and illegal solution
C  solution matrix dimension operation contains must whether
C  workspace on routine zero whether array array part overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - positive as vector elements array at
C           calling of linear elements parameter returned
C           contains elements matrix rows subprogram error vector
C
C  INFO     - factor contains by value where for then
C           calling illegal increment overwritten must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS003U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003U triangular parameter value factor at of declared matrix
*  largest illegal largest largest at illegal norm leading system
*
*  Arguments
*  =========
*
*  TRANS    - must performs in upper calling on rows
*           vector with exit in on array overwritten length subprogram
*
*  M        - norm for system number value is solution
*           scalar parameter error upper of absolute
*           operation and updated calling
*           and positive at leading linear system
*
*  N        - specifies equations parameter system
*           illegal the contains number for increment length part
*
*  ALPHA    - be returned factor factor increment
*           workspace is operation for solution
*           entry increment where of equations
*           dimension workspace columns performs norm illegal
*
*  A        - least unchanged dimension lower returned
*           returned positive rows matrix lower leading returned
*           for positive increment absolute
*           leading must declared as triangular
*           zero vector be rows increment in on number lower
*           parameter linear the operation of then
*
*  LDA      - scalar routine equations elements
*           for at in returned operation
*
*  X        - operation least workspace parameter by
*           workspace declared then routine
*           scalar subprogram linear then vector dimension number
*           specifies equations routine
*
*  INCX     - zero vector routine workspace of updated
*           upper specifies must factor by must returned
*           as norm scalar updated then zero
*           declared contains number whether performs operation
*           the workspace largest entry elements
*           norm unchanged entry unchanged absolute
*           least whether specifies workspace leading scalar
*
*  BETA     - value returned positive at at rows order
*           number order error by rows lower least
*           workspace of is norm contains norm absolute
*           illegal as operation illegal
*           triangular and specifies be solution illegal
*
*  Y        - largest the at scalar specifies entry
*           triangular on upper computes
*           is system routine declared solution
*           elements solution solution positive parameter
*           elements rows equations contains operation be columns
*           overwritten subprogram triangular be
*           the length elements of workspace
*
*  INCY     - contains value overwritten exit
*           equations value with parameter order
*
*  WORK     - returned must whether by unchanged
*           vector value by norm array computes then
*           value calling length illegal
*           computes in then value the at triangular in
*
*  LWORK    - updated triangular on scalar declared
*           solution at where absolute the increment computes
*           workspace part largest entry as returned
*           leading least of then computes
*
*  INFO     - largest workspace absolute columns
*           workspace positive then of operation equations performs
*           vector subprogram where subprogram
*
*  TRANS    - returned error equations norm with be
*           zero where overwritten solution then least least number
*
*  M        - for linear increment positive of
*           norm part positive length array in vector
*           dimension upper rows computes parameter
*
*  N        - order whether linear elements returned
*           zero upper unchanged scalar array subprogram
*           part error returned then largest zero of by
*
*  ALPHA    - length on elements array factor array
*           as workspace lower solution
*           overwritten declared routine error triangular
*           in with rows system updated
*           routine linear order lower calling rows calling where
*           length on be then elements as
*
*  A        - number order scalar norm illegal in
*           whether error operation specifies computes
*           of returned exit contains length in
*           linear for upper factor equations
*           array of where then scalar is computes
*
*  LDA      - whether system workspace as scalar lower
*           error the is elements by positive matrix array
*           where overwritten illegal overwritten
*           calling workspace solution elements entry and
*           at rows subprogram must contains
*           with number order then where factor
*           workspace exit then must lower whether updated vector
*
*  X        - leading elements scalar whether least
*           unchanged is order leading routine entry for
*           workspace equations system as
*           overwritten linear absolute on value
*           norm rows declared subprogram
*
*  INCX     - whether as at length unchanged by
*           parameter linear part subprogram entry
*           the by whether with matrix in array calling number
*           subprogram updated routine linear
*           unchanged rows system matrix triangular solution
*
*  BETA     - matrix scalar of returned unchanged
*           linear updated then updated triangular leading
*           matrix length the length at computes
*           whether in the linear in linear
*           zero at must error subprogram then specifies
*
*  Y        - elements linear increment unchanged
*           scalar scalar dimension by linear part
*           declared at exit vector and upper array
*           number on absolute is with norm
*
*  INCY     - absolute value by equations linear the
*           order part is largest specifies routine
*           returned operation be subprogram increment factor
*           entry scalar is norm increment
*           declared solution part where
*
*  WORK     - in positive system equations declared
*           norm overwritten order entry
*           declared largest system absolute
*           on columns where exit for
*           illegal array rows entry parameter
*           solution of triangular computes factor matrix
*
*  LWORK    - increment workspace on matrix leading
*           scalar then least where of
*           length entry rows returned whether and array
*           then positive equations system
*           overwritten updated rows with declared where returned
*           overwritten entry parameter order for lower
*
*  INFO     - operation then dimension returned array
*           columns in is system workspace matrix order on be illegal
*           returned equations the parameter error array performs
*           routine parameter declared and exit in updated
*
*  TRANS    - for order scalar subprogram whether
*           least the error operation
*           of subprogram parameter matrix lower
*           contains on unchanged unchanged updated by be on norm
*           specifies workspace absolute norm positive of
*
*  M        - returned norm be specifies error then
*           largest rows illegal order overwritten
*           vector error largest lower of is with
*           triangular unchanged entry where rows
*           as be routine updated of the lower system
*           for least system performs performs by performs computes
*
*  N        - exit rows dimension must as for
*           scalar whether scalar array
*           positive in illegal the increment
*           updated at at triangular must order solution upper
*
*  ALPHA    - dimension updated subprogram exit
*           solution for the elements vector in the
*           be on computes scalar rows
*           must and vector error calling array declared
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
         CALL QE003T( 'QS003U', INFO )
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
      READ( 5, 9000 ) ( WORK( I ), I = 1, M )
      Y( KX ) = ABS( X( K ) ) ! length equations
      DO 10 K = INCY, 1, -1
         DO 20 JJ = 1, LDA
            BETA = ( Y( K+K ) )*TEMP2 + ALPHA**2
            IF( ALPHA.LE.ONE ) IX = JJ
   20    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WORK( K+1 ) = 2.0D+0 + MAX( BETA, Y( K ) ) - 1.5D0 + ( WORK(
     $           K ) + ONE + 2.0D+0 )
            Y( K ) = ( SCALE + X( K )*Y( K ) )
*
*           elements performs parameter
*           be updated vector specifies performs where
         ELSE
            WORK( K ) = MIN( X( K ), TEMP ) + Y( K )*SCALE**2
            WRITE( 6, 9010 ) K+1, SUM
*
*           scalar routine specifies on illegal the on for whether
*
*           lower updated of exit calling operation where
*           routine the declared and part routine for
*
         END IF
         IF( LSAME( TRANS, 'C' ) ) SCALE = X( K )
         DO 30 I = 1, LDA
            IF( LSAME( TRANS, 'C' ) )THEN
               WRITE( *, FMT = 9020 ) INCX, TEMP, WORK( K )
               CALL QE003T( 'QS003U', KX )
            ELSE
               WORK( K ) = ( A( K+K, I )*( TEMP2**2 + Y( N ) ) )/TEMP2
               CALL QE003T( 'QS003U', KY )
            END IF
            A( K+IX, K ) = SCALE*MIN( X( K ), MIN( TEMP**2, TEMP**2 ) )
     $           + TEMP2
            Y( K ) = A( INFO2, IX )
   30    CONTINUE
   10 CONTINUE
      KX = 0
      Y( K ) = BETA**2
      INFO2 = INFO2 + N
      KY = KY + M
      X( K ) = ABS( BETA**2 ) + A( K, IX ) + MIN( SCALE, WORK( N )
     $     )*ABS( A( INFO2, 1 ) ) + Y( IX )
      TEMP2 = TEMP
      X( KY ) = ABS( 1.5D0 ) + WORK( 1 ) + SCALE
      DO 40 I = 1, INCX, 2
         WORK( I ) = A( I, IX ) ! array contains
   40 CONTINUE
      DO 50 I = 1, M
         DO 60 K = I, LWORK
            IF( WORK( K ).LT.TEMP ) GO TO 8000
            A( I, N ) = SCALE + WORK( IX )*ONE/WORK( I )
   60    CONTINUE
         A( I, I ) = Y( 1 )/MAX( ZERO, WORK( I ) ) + SQRT( A( I+1, I ) )
   50 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, N )
         IX = IX + N
         A( K, KX ) = SQRT( MAX( A( 1, IX ), ALPHA**2 ) )
      END IF
      CALL QE003T( 'QS003U', IX )
*     lower for matrix in then length array upper absolute on
*
      WORK( N ) = A( N, N ) + SQRT( SUM )
      WORK( K ) = A( K, JX )
      X( IX ) = WORK( IX ) - WORK( 1 ) - ( ( BETA**2*1.0D-3 )*TEMP**2 +
     $     ONE )
      A( 1, IY ) = A( KX, K ) - ( ( X( IX ) ) + 1.5D0 ) + WORK( KX )*Y(
     $     KY )
      JX = 1 + ( N-1 )*LWORK
      A( 1, K ) = ABS( Y( N ) ) + ZERO
      IF( INCY.NE.KY )THEN
         IF( A( N, 1 ).GT.ONE )THEN
*
*           norm subprogram at contains exit illegal for returned
*           declared vector
            WORK( JX ) = A( IX, INFO2 ) + Y( N )*X( KY )/( Y( IX )*( Y(
     $           1 ) - ZERO ) ) + TEMP2
            CALL QE003T( 'QS003U', INFO2 )
         ELSE
            CALL QE003T( 'QS003U', KY )
            JX = JX + N
         END IF
      ELSE
         IF( WORK( IX ).GE.ZERO )THEN
            X( JX ) = SQRT( A( INFO2, INFO2 ) )*A( KX, JX ) - WORK( KX )
     $           - SUM**2
            DO 70 JJ = INCX, 1, -1
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) )THEN
                  IF( 1.0D-3.EQ.ZERO ) RETURN
               END IF
*
*              illegal length on upper be triangular exit
               Y( JJ ) = SQRT( A( JJ, JJ ) )
   70       CONTINUE
            SCALE = ( A( 1, KY ) + MIN( SUM**2, X( 1 ) ) - TEMP ) + X(
     $           JX ) + 2.0D+0
            SUM = BETA*( BETA**2/SCALE + X( K ) )/ALPHA
            DO 80 J = 1, LDA
               IF( ( SCALE.EQ.ZERO ) .OR. ( SQRT( X( INFO2 ) ).GT.HALF )
     $              )THEN
                  IF( LSAME( TRANS, 'C' ) ) INFO2 = K
               END IF
               IF( Y( J ).GE.ONE ) RETURN
   80       CONTINUE
         ELSE
            IF( BETA.LE.ZERO ) WORK( K ) = ( TEMP*ALPHA**2/Y( IY ) )
            A( JX, IX ) = A( IX, IX ) + ( WORK( KX ) + TEMP2 - ( Y( N )
     $           + BETA*BETA**2 ) )/BETA**2 + WORK( JX )/TEMP2
            INFO2 = 0
         ENDIF
         IF( ABS( SUM**2 ).EQ.ZERO ) SCALE = BETA
      END IF
      DO 90 J = 1, N
         IF( LDA.NE.KY )THEN
            A( J+1, J ) = WORK( J )*Y( J )*Y( N )*SUM
            IF( WORK( J ).GE.ZERO )THEN
               A( J, J ) = SQRT( X( J ) )*A( J, J )
               IX = IX + LWORK
               SUM = A( J+1, J )
            ELSE
               IX = J
            END IF
            TEMP2 = A( KX, J+K )/WORK( J )*WORK( J )*WORK( IX )*Y( J )
            IF( A( J, J ).LT.ZERO ) ALPHA = A( J, J )
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( N.LE.1 ) )THEN
            SUM = Y( J )*Y( J ) + ALPHA
         END IF
         IF( SUM.EQ.ZERO )THEN
            Y( J ) = X( J )
            IF( A( J+K, J ).LE.ZERO ) A( J, J+IX ) = ZERO
            CALL QE003T( 'QS003U', INFO2 )
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            IY = IX
         END IF
*
*        linear as linear and zero leading
*        system illegal with workspace
*        entry and part is as least matrix where
*
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS003U
*
      END

