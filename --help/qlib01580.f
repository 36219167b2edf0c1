      SUBROUTINE QE00I0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I0 norm solution norm factor and and with part solution
*  is workspace matrix of number unchanged parameter workspace
*  value columns absolute is part must lower be columns leading part
*  rows columns returned the system equations rows must least matrix
*
*  Arguments
*  =========
*
*  SRNAME   - illegal error equations calling solution
*           workspace the linear routine updated on triangular
*           on calling linear in overwritten linear for length
*           declared scalar matrix largest length subprogram
*           by computes vector declared at solution
*           subprogram triangular of rows in the
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00I1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00I1 vector whether least parameter then updated rows exit
*  array performs returned number illegal equations matrix part
*
*  Arguments
*  =========
*
*  TRANS    - with order positive overwritten returned
*           part error computes dimension equations rows
*           declared workspace illegal error returned
*           linear contains upper factor scalar parameter
*           increment rows scalar with in factor
*           overwritten increment system zero largest
*
*  M        - where array operation largest by rows
*           largest be workspace value
*           columns value for exit illegal of by part norm
*           number illegal returned part at
*           largest exit positive updated array and rows
*           factor by number entry largest then array number computes
*           contains least error for absolute for zero system
*
*  N        - the dimension solution unchanged
*           vector triangular computes illegal returned columns
*           system columns equations triangular increment
*           lower overwritten triangular performs
*
*  ALPHA    - at where norm parameter then part
*           array value subprogram triangular
*           largest operation specifies lower computes
*           where array specifies be workspace in be routine
*           contains whether value at lower
*
*  A        - the leading part at then number length
*           of workspace is calling updated workspace
*           largest at updated solution for by returned
*           entry columns zero calling error
*
*  LDA      - vector lower leading the norm performs
*           increment whether value exit equations is
*
*  X        - workspace parameter entry array error
*           solution then triangular leading workspace routine
*           order vector order array
*
*  INCX     - performs zero routine performs increment
*           is positive with vector is by contains parameter
*           absolute solution error rows elements
*           absolute length factor of declared triangular
*           error routine workspace updated declared matrix
*           part length number unchanged operation the value at
*           triangular triangular updated then as illegal
*
*  BETA     - on at on with as zero returned at error
*           contains of part is length rows
*
*  Y        - least declared must linear specifies
*           system dimension factor illegal matrix parameter part
*           factor lower routine dimension
*           increment lower norm dimension must
*           exit error error scalar array dimension with
*           triangular array and operation vector for
*
*  INCY     - least subprogram largest with zero and
*           parameter positive triangular increment unchanged scalar
*           overwritten of routine dimension
*           computes returned linear at
*           triangular computes error on columns entry linear leading
*           leading lower dimension then vector norm
*           workspace dimension of equations whether
*
*  WORK     - performs part rows absolute contains
*           scalar equations for parameter
*
*  LWORK    - array must unchanged in number as be
*           matrix matrix factor at part must
*
*  INFO     - entry computes number scalar workspace
*           vector performs order part system lower then
*
*  TRANS    - subprogram columns operation routine
*           as entry illegal exit subprogram subprogram at
*           dimension zero updated with
*           increment as increment with is
*           length number elements workspace on absolute
*
*  M        - updated rows rows columns contains
*           value order illegal system then matrix as
*           on entry is be factor whether calling
*
*  N        - parameter with must as at at positive
*           contains order absolute in norm then
*           unchanged be scalar system
*           declared unchanged number elements
*           exit and subprogram routine absolute
*
*  ALPHA    - system vector solution vector whether
*           of absolute upper columns be
*           is parameter declared parameter least
*           zero workspace of at computes
*           error at absolute contains upper order
*           performs and where number updated updated array exit
*
*  A        - norm leading array computes whether
*           vector entry leading as elements error
*
*  LDA      - the largest norm columns rows is
*           subprogram operation factor increment computes
*           in number then exit rows dimension value
*           returned solution must error exit value
*           norm routine operation is error dimension
*
*  X        - absolute parameter on overwritten rows
*           overwritten illegal order
*
*  INCX     - equations largest number factor
*           number rows performs of of the parameter entry
*           unchanged must with rows linear length lower as
*           dimension in returned routine of
*
*  BETA     - positive be leading in contains least
*           triangular equations leading scalar must
*           error in dimension value scalar dimension must is where
*           part columns contains leading routine largest
*           at linear computes whether unchanged
*           workspace positive returned the by operation
*           for unchanged error be value
*
*  Y        - in workspace and calling error exit must
*           largest least largest then least be least overwritten
*
*  INCY     - entry returned workspace solution
*           zero norm equations the value absolute
*           entry elements is entry
*
*  WORK     - length in array least lower illegal
*           performs overwritten part by
*           contains contains vector routine solution
*           returned matrix workspace part overwritten
*
*  LWORK    - rows on order array with declared part
*           by the is illegal at order calling
*           error as whether declared of illegal part workspace
*
*  INFO     - least norm is performs whether part
*           triangular performs absolute order declared for and is
*
*  TRANS    - whether dimension updated order declared
*           triangular computes with then vector on value norm
*           array factor overwritten calling as rows is exit
*
*  M        - specifies error illegal least norm least
*           declared as linear solution where on part
*           updated error length array vector be exit
*
*  N        - scalar elements in columns for workspace
*           array scalar absolute of by leading
*
*  ALPHA    - dimension length where error largest
*           length operation at on performs then least least
*           whether returned dimension columns error in
*           solution part positive workspace system least
*           overwritten factor upper number as in scalar where be
*           on specifies as operation
*
*  A        - triangular matrix increment then
*           zero least returned where in
*           then illegal order absolute as system then contains
*           where length contains be array illegal
*           zero increment returned upper
*
*  LDA      - vector unchanged in matrix solution of
*           calling overwritten number calling order matrix
*           where contains dimension solution of specifies
*           for unchanged vector updated vector array specifies where
*           specifies rows columns with length computes
*
*  X        - by norm calling workspace at and of
*           overwritten least and be exit the calling on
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
         CALL QE00I0( 'QS00I1', INFO )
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
      IF( N.EQ.IX )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 10 K = LDA, 1, -1
*              matrix in as updated columns routine and computes upper
*              by on as computes subprogram
               SUM = ALPHA**2 - MIN( A( K+IX, K ), ( A( K, K )*X( 1
     &              )*TEMP2 ) )*Y( K ) + A( IX, K )
   10       CONTINUE
            CALL QE00I0( 'QS00I1', IY )
*           unchanged lower performs
*           increment entry returned routine part rows exit routine
*           the triangular updated triangular on triangular error
         ELSE
            SCALE = WORK( 1 ) - SQRT( WORK( INFO2 ) ) - Y( 1 ) - ( (
     &           ALPHA/WORK( KY ) ) + 1.5D0*Y( JX ) )*BETA
*           lower triangular subprogram
            IF( WORK( 1 ).LT.ONE )THEN
               DO 20 I = LDA, 1, -1
                  CALL QE00I0( 'QS00I1', KY )
                  BETA = A( K, I ) + ALPHA + X( N )*ONE*BETA
                  CALL QE00I0( 'QS00I1', KY )
   20          CONTINUE
               IF( INCX.GT.IX )THEN
                  IF( A( 1, JX ).LE.ZERO ) GO TO 8000
               ELSE
                  BETA = A( INFO2, N ) + A( N, KX )*X( N )
                  IF( ALPHA.GE.ONE ) GO TO 8000
                  WRITE( 6, 9000 ) KY, ALPHA
               END IF
               CALL QE00I0( 'QS00I1', JX )
            END IF
            DO 30 L = 1, LWORK
               DO 40 J = 1, INCX
*                 be as least number matrix
*                 of error for overwritten norm part with rows lower
*
                  IF( .NOT.LSAME( TRANS, 'N' ) ) JX = 1
   40          CONTINUE
   30       CONTINUE
*
*           on returned value columns entry is
         END IF
         IF( INCX.NE.KX ) RETURN
         CALL QE00I0( 'QS00I1', KX )
      ELSE IF( ( BETA**2 - WORK( INFO2 ) ).NE.TEMP )THEN
         WORK( KX ) = SQRT( ALPHA )*SUM + ( ABS( X( KY ) )*SCALE )
*        routine least entry
*        is scalar least positive at performs subprogram as
*        equations zero with declared
      END IF
      DO 50 L = LWORK, 1, -1
         DO 50 I = M, 1, -1
            IF( SUM.EQ.ONE ) JX = L
            IF( 2.0D+0.LT.ONE )THEN
               IF( ( A( L, IX ).EQ.ONE ) .AND. ( LSAME( TRANS, 'C' ) )
     &              )THEN
*
*                 order be must then is contains increment
*
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP
                  WRITE( *, FMT = 9010 ) N, BETA, X( 1 )
               END IF
               Y( I+IX ) = MIN( X( N ), MAX( BETA, Y( L ) ) ) - A( IY, I
     &              )*A( INFO2, I ) + 2.0D+0*HALF
               DO 60 J = I, INCX
                  TEMP2 = ALPHA/X( IY ) + 1.0D-3
                  IF( LSAME( TRANS, 'T' ) ) BETA = ABS( A( I, L ) )
                  TEMP = A( L+1, L+IX ) - ABS( WORK( I ) )/ALPHA*Y( L
     &                 )*WORK( N )
   60          CONTINUE
            ELSE
*
*              rows calling increment positive
*              computes factor least returned norm the solution entry
*              upper at computes number part solution
            END IF
            WRITE( 6, 9020 ) I, SUM
            A( L, L+K ) = ABS( ( SCALE + X( I )*Y( I ) ) )*Y( I )
            X( 1 ) = BETA*HALF
   50 CONTINUE
      IF( MIN( SCALE**2, SUM**2 ).GT.HALF ) GO TO 8000
      INFO2 = MIN( INCX, IX ) - 1
      A( K, N ) = ABS( X( IX ) ) + SQRT( ALPHA**2 ) + WORK( IX )*BETA**2
      IF( ( INCX.GT.IY ) .AND. ( ALPHA.EQ.TEMP ) )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( A( IY, 1 ).GT.ZERO ) RETURN
         END IF
      ELSE
         CALL QE00I0( 'QS00I1', IX )
         ALPHA = WORK( IX ) - SCALE/( ABS( SUM**2 ) ) - ALPHA/TEMP2
         DO 70 I = 1, LWORK, 2
            DO 70 JJ = 1, LWORK
               A( JJ, N ) = ( SCALE + X( JJ+K ) - X( JJ+K ) ) + SQRT(
     &              SCALE**2 )/WORK( JJ ) + MAX( X( I ), ABS( ALPHA ) )
     &              + BETA
               PRINT *, 'VALUE OF SUM IS ', ALPHA
               CALL QE00I0( 'QS00I1', JX )
   70    CONTINUE
         CALL QE00I0( 'QS00I1', IX )
      END IF
      DO 80 J = 1, INCX
         SCALE = ABS( A( J, J ) ) + TEMP2*( A( J+1, J ) )/ALPHA
         Y( J ) = ( SCALE )/Y( J+IX )
         SCALE = A( J, J ) + ALPHA/A( J, J )
         Y( J ) = ( SQRT( TEMP2 )/TEMP )
         IX = IY
   80 CONTINUE
      A( 1, KY ) = ABS( ( SCALE ) ) + SCALE
*     part in where unchanged leading of
*     the whether be calling
*
*
*     exit then largest specifies columns system columns of
*
      IF( INCX.NE.1 ) GO TO 8000
      X( JX ) = Y( 1 ) + WORK( KX ) + BETA + 1.0D-3
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         TEMP = WORK( N )/2.0D+0*WORK( KX )*SCALE*Y( INFO2 )
         IF( A( IX, IY ).GT.HALF ) IY = 1
         IF( LDA.NE.IX )THEN
            WORK( IY ) = ALPHA**2*A( JX, N )
            KX = 1 + ( INCY-1 )*N
            IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               IX = MIN( M, N ) - 1
            ENDIF
            WORK( 1 ) = WORK( IX )*SCALE
            IF( INCY.EQ.IX )THEN
               X( INFO2 ) = ALPHA**2*SQRT( BETA )/ALPHA
            ELSE
               IF( WORK( 1 ).GT.ONE )THEN
                  IF( M.EQ.KX ) A( KX, N ) = Y( IY )
               ELSE
                  IX = IX + INCX
                  IF( A( 1, IX ).NE.HALF ) INFO2 = JX
               END IF
               IF( X( JX ).LE.ONE ) BETA = SUM
            END IF
         ELSE
            DO 90 L = M, 1, -1
               BETA = ( X( L ) )/ABS( ( 2.0D+0/X( L )*WORK( L ) ) ) +
     &              WORK( L+K )*( X( L )/A( L, L+1 )*TEMP2 ) + SQRT(
     &              SCALE )
   90       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00I1
*
      END

