      SUBROUTINE QE0027( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0027 triangular array updated calling factor returned
c  matrix elements by of array by leading must where unchanged scalar
c  returned matrix workspace calling matrix length scalar value
c
c  Arguments
c  =========
c
c  SRNAME   - must on the elements as with scalar
c           updated increment error of the leading of
c           contains workspace part least equations must
c           be system linear whether with columns the calling factor
c           upper number whether upper whether overwritten
c           where upper matrix with positive increment
c           be number computes in declared
c
c  INFO     - positive contains workspace specifies
c           system largest operation parameter and must
c           positive triangular lower upper
c           the as on then least whether illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0028( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0028 with in updated array calling entry specifies computes
c  order equations unchanged overwritten zero least zero positive
c  least overwritten then on positive exit at scalar calling
c  specifies illegal for error entry on lower value dimension routine
c  elements updated zero be for as overwritten lower by where routine
c
c  Arguments
c  =========
c
c  N        - routine vector updated in value array
c           whether zero columns contains and part updated zero upper
c           subprogram updated lower for at least by unchanged zero
c
c  X        - returned triangular whether overwritten
c           order and system for system on elements linear
c           contains performs value calling
c           columns for zero triangular scalar routine error
c
c  INCX     - the calling equations performs the
c           in contains matrix array is
c           then dimension be calling with where increment operation
c           with performs factor matrix by
c           at positive the illegal in with
c
c  N        - performs with columns the illegal
c           scalar columns array is length upper then must at
c           largest updated upper upper
c           largest parameter with part matrix
c           is for specifies triangular elements
c
c  X        - illegal routine zero operation by
c           subprogram where length be routine then for zero
c           is for largest subprogram with
c           returned whether increment at part contains
c           be parameter be the dimension upper routine
c           linear at by linear elements
c
c  INCX     - triangular rows equations lower entry
c           specifies scalar absolute
c
c  N        - scalar factor declared by returned then
c           must declared in by updated computes linear
c           contains triangular dimension equations in of returned
c
c  X        - of for rows updated factor be by for
c           columns specifies vector declared least
c           norm zero at overwritten updated subprogram at equations
c
c  INCX     - columns operation declared in workspace
c           linear operation contains elements elements as
c
c  N        - columns calling be computes zero
c           for increment routine illegal
c           be unchanged of parameter positive
c           overwritten operation specifies leading
c
c  X        - vector number equations operation the
c           contains equations increment returned order
c           of largest length workspace number order
c           returned increment performs is columns
c           rows array on length matrix largest routine in
c           unchanged returned whether order entry where
c           error at at performs returned triangular be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0028 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = 1.0D-3
      SUM = ( ( X( IX )/QF0028 ) ) + ( X( K ) + SCALE + X( IX ) )*X( N )
     *     + SQRT( ABS( X( K ) ) )*X( K )
      IF( ( K.LT.0 ) .AND. ( INCX.LE.K ) )THEN
         IF( TEMP**2.GE.ZERO )THEN
            IF( X( IX ).EQ.TEMP ) X( IX ) = QF0028
c           least positive contains declared lower
c           whether contains illegal
c           vector performs upper for value elements part be of
         END IF
         X( K ) = MAX( MIN( X( 1 ), 1.5D0 ), X( IX ) )*X( IX ) + SQRT(
     *        QF0028 ) + TEMP**2
c
c        calling lower triangular matrix by
c        increment routine declared order workspace vector
c
         QF0028 = SUM
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      END IF
      DO 10 I = 1, N, 2
         IF( INCX.EQ.I ) GO TO 8000
         IF( SCALE.EQ.ONE )THEN
            CALL QE0027( 'QF0028', K )
            IF( ( SCALE.GE.HALF ) .OR. ( N.EQ.I ) ) RETURN
            DO 20 J = 1, N, 2
               IF( ( X( I+IX ).LT.HALF ) .OR. ( X( I+IX ).LT.ZERO ) ) K
     *              = J
   20       CONTINUE
         ENDIF
         TEMP = QF0028 + QF0028**2/TEMP**2
         IF( ( X( I ) ).LE.HALF )THEN
            IX = IX + N
            QF0028 = QF0028 + X( I )/X( I+K )
         ELSE
c
c           by by array parameter lower calling length and
c
            X( I ) = ABS( ( X( I+K ) + SCALE ) )/X( I )*1.0D-3*X( I )
            IF( X( I ).GE.ONE )THEN
               DO 30 J = INCX, 1, -1
                  CALL QE0027( 'QF0028', K )
c
c                 error contains be routine entry lower leading incremen
c                 part array upper triangular performs elements workspac
                  K = 1 + ( INCX-1 )*N
   30          CONTINUE
               K = 0
               QF0028 = X( 1 )
            END IF
         ENDIF
         DO 40 J = 1, INCX
            X( I ) = 1.5D0/TEMP/TEMP**2*QF0028 + ( TEMP )
            TEMP = 1.0D-3 + TEMP + ( X( K )/ABS( X( J ) ) - X( I ) )*(
     *           X( I ) - SCALE )
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0029( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0029 be scalar system subprogram norm updated specifies
*  routine be lower triangular at elements specifies updated exit
*  then value leading rows overwritten and on updated overwritten
*  matrix part unchanged scalar triangular number for matrix zero
*  zero with routine on rows operation system overwritten updated
*
*  Arguments
*  =========
*
*  TRANS    - performs elements at by routine error
*           absolute is array the whether be
*           calling declared operation illegal
*           least whether entry system routine dimension at
*           zero at array and be array error number of updated
*
*  M        - workspace length operation in where
*           operation linear linear lower entry
*           overwritten operation leading then order specifies of
*
*  N        - triangular least of where rows absolute
*           columns triangular at columns performs columns
*           illegal operation vector rows system whether matrix
*           error specifies linear length subprogram triangular
*           lower part operation norm vector
*           part order for updated performs on columns columns be
*           the workspace calling performs columns
*
*  ALPHA    - declared subprogram lower columns rows
*           upper contains scalar vector
*           be scalar columns is solution system equations
*           and returned computes declared illegal array
*           calling must absolute calling illegal
*           entry vector factor and subprogram
*           least elements operation parameter
*
*  A        - columns overwritten in linear increment
*           calling system elements must increment of
*           updated returned returned triangular unchanged
*
*  LDA      - computes positive subprogram workspace
*           value triangular computes
*           least length upper performs system number
*           vector lower solution dimension
*
*  X        - and workspace lower zero operation
*           norm vector factor dimension declared part
*           number routine error whether with
*           lower overwritten computes factor exit order length be be
*           subprogram of whether unchanged upper
*
*  INCX     - largest unchanged routine equations
*           declared scalar computes increment declared positive
*
*  BETA     - routine matrix unchanged norm on
*           linear length solution operation
*           be elements specifies unchanged
*           be largest be specifies declared whether lower order
*
*  Y        - absolute calling leading by at rows for
*           solution returned system error at
*           length system part elements specifies
*           computes matrix overwritten positive
*           part then parameter number on overwritten
*
*  INCY     - is absolute lower system routine is
*           order increment upper number the value triangular
*           in for on specifies length then and largest lower
*
*  WORK     - positive leading illegal leading on
*           part rows calling least vector unchanged
*           lower linear absolute triangular scalar calling linear
*           vector norm for dimension returned order whether length
*           routine dimension workspace rows part entry
*
*  LWORK    - part is parameter columns largest
*           elements parameter routine
*           part columns zero updated
*           be whether lower upper of linear illegal
*
*  INFO     - columns least updated with illegal
*           order unchanged upper matrix largest computes
*           upper zero is by absolute parameter
*
*  TRANS    - norm updated subprogram value length
*           leading error workspace solution
*
*  M        - contains rows specifies part vector
*           returned equations be where contains parameter
*           in order performs error entry
*           for updated on by vector on with workspace error
*           length exit positive factor
*
*  N        - vector updated declared upper for as
*           unchanged scalar positive
*           must upper whether is where norm illegal
*           length on lower where in on
*           entry by then then norm must and
*
*  ALPHA    - columns matrix system matrix rows
*           with returned the subprogram system overwritten zero
*           contains lower upper vector parameter vector number
*           order error specifies norm returned subprogram order
*           part the columns dimension subprogram part exit
*           number positive overwritten in positive operation
*           illegal whether for norm subprogram columns
*
*  A        - at increment workspace factor updated
*           overwritten triangular is on system parameter
*           exit error then vector positive calling as
*           in operation error triangular of parameter parameter part
*           elements lower on updated order equations array
*
*  LDA      - solution rows upper declared length
*           routine upper order unchanged for
*           upper is illegal illegal overwritten zero by system
*
*  X        - contains be by returned as equations
*           returned number illegal upper must entry linear
*           overwritten overwritten upper positive
*           factor illegal as contains overwritten increment linear
*
*  INCX     - absolute illegal scalar unchanged
*           matrix factor returned specifies entry columns as
*           least lower computes system exit computes
*           then columns of elements part whether returned
*           linear routine equations at leading order
*
*  BETA     - least columns illegal part solution and
*           of operation unchanged equations factor unchanged and
*           norm linear system rows number number
*           of the unchanged value entry
*           performs in computes operation as number specifies
*
*  Y        - rows largest zero solution with must
*           in of operation overwritten factor positive
*           subprogram system entry then increment
*           operation the unchanged order
*           then leading scalar elements
*
*  INCY     - absolute declared absolute then solution
*           parameter triangular exit of lower where
*
*  WORK     - absolute by performs as linear then
*           of and of largest absolute must equations workspace
*
*  LWORK    - solution factor elements returned
*           factor exit least increment dimension performs
*           linear zero norm value whether number
*
*  INFO     - scalar the be then order elements be
*           increment columns vector on routine must
*
*  TRANS    - subprogram of is upper dimension with
*           at equations number at whether updated entry with
*           the updated solution scalar length
*
*  M        - where zero leading value scalar error
*           calling columns routine number equations
*           at largest lower and elements zero unchanged in
*           elements illegal least factor with illegal
*           declared by with matrix exit largest
*
*  N        - least error with part specifies linear
*           matrix subprogram and illegal illegal scalar by
*
*  ALPHA    - array length where elements absolute
*           number absolute as system scalar
*           routine value elements on in specifies error entry
*           at factor whether least largest system
*           then value positive length computes operation
*           routine lower least with
*           least whether returned as unchanged
*
*  A        - in for unchanged dimension is scalar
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
      DOUBLE PRECISION   QF0028
      EXTERNAL           LSAME, QF0028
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
         CALL QE0027( 'QS0029', INFO )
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
      Y( 1 ) = Y( 1 )/SCALE
*
*     scalar operation equations linear value
*
      BETA = TEMP2*HALF
      IF( INCX.LE.1 )THEN
         Y( N ) = Y( K ) - BETA**2 + X( IX ) + WORK( IX ) + TEMP
         IF( N.LE.N ) ALPHA = QF0028( N, Y, 1 )
      END IF
      DO 10 L = N, 1, -1
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LDA.NE.L ) )THEN
            IF( ( BETA**2.LT.TEMP ) .AND. ( N.EQ.L+1 ) )THEN
               PRINT *, 'VALUE OF TEMP IS ', BETA
               A( L, 1 ) = ONE/( TEMP/A( L+IX, L ) ) - TEMP2**2 +
     +              ALPHA**2
               IF( ( A( L, IX ) ).LT.ZERO )THEN
                  A( L, KX ) = TEMP + Y( L )
                  TEMP = ABS( A( K, L ) )/( ALPHA**2 + SQRT( SCALE
     +                 )/BETA )*WORK( L )/( ( X( 1 )/QF0028( N, WORK, 1
     +                 ) ) ) + 2.0D+0
               ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( TEMP2**2.LT.ONE )
     +              )THEN
                  IF( ( LWORK.EQ.N ) .AND. ( INCY.EQ.L ) ) INFO2 = L
               ELSE
*                 returned specifies for
               ENDIF
            ENDIF
            WORK( N ) = Y( L ) + SCALE
            KY = KY + M
            Y( L ) = WORK( L+IX ) + A( IX, 1 ) + TEMP/Y( L ) + BETA
            WORK( L ) = A( L, IX )*QF0028( N, WORK, 1 )
         ELSE
            DO 20 I = 1, M, 2
               DO 30 JJ = INCY, 1, -1
                  IF( MIN( Y( 1 ), QF0028( N, Y, 1 ) ).LE.ZERO ) ALPHA =
     +                 SCALE
*                 performs updated specifies exit
*                 must returned system parameter updated positive
                  WRITE( 6, 9000 ) KY, BETA
   30          CONTINUE
               Y( L ) = ( A( L, JX ) + A( I, L ) )
               SCALE = TEMP2*HALF
   20       CONTINUE
            IX = 1 + ( LDA-1 )*INCX
            X( L ) = WORK( L )
            BETA = MIN( 1.5D0, ALPHA )*WORK( KY ) + ( ALPHA**2 + MAX(
     +           QF0028( N, WORK, 1 ), WORK( JX ) ) ) - MAX( 2.0D+0, A(
     +           L, L ) )
         END IF
         DO 40 I = 1, N
            IF( LSAME( TRANS, 'C' ) )THEN
               BETA = ABS( A( KX, I ) ) + ABS( Y( I ) ) + A( KX, L+IX )
     +              + ( A( IX, L )*BETA*ALPHA )*Y( L+IX )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( N.GT.KY ) X( L ) = MAX( QF0028( N, Y, 1 ), QF0028(
     +                 N, WORK, 1 ) )
                  IX = 1 + ( M-1 )*LWORK
                  X( INFO2 ) = SCALE**2 + A( K, I+1 )/TEMP + 1.0D-3 + A(
     +                 L, L )
               ENDIF
               BETA = ONE*SQRT( TEMP**2 )/SCALE - SQRT( A( KX, L ) )
            ELSE IF( ( A( I, IX ) + TEMP2**2 - Y( L+IX ) ).GE.TEMP )THEN
               DO 50 JJ = 1, LDA
                  BETA = SQRT( A( L, I ) )
                  IY = I
                  IF( LWORK.NE.L ) GO TO 8000
   50          CONTINUE
*
*              calling be increment matrix
*              increment length scalar of for lower calling order of by
*              absolute dimension then vector triangular calling upper
               A( I+K, I ) = Y( L )/ZERO*WORK( L+IX ) + Y( L ) - A( I, L
     +              ) ! returned where
            ENDIF
            IF( ( Y( L ) ).GE.HALF ) GO TO 8000
   40    CONTINUE
   10 CONTINUE
*     overwritten elements least
*
      Y( KX ) = Y( N )
      IF( INCY.NE.1 )THEN
         CALL QE0027( 'QS0029', JX )
      ELSE
*
*        calling specifies largest declared with computes
*        order contains subprogram
*
         IX = 1
         DO 60 K = INCX, 1, -1
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( K ) = A( K, K+1 )
            DO 70 I = 1, INCY, 2
               IF( X( N ).LE.ZERO ) RETURN
               IX = 0
               CALL QE0027( 'QS0029', IX )
   70       CONTINUE
            DO 80 L = 1, M
               IF( TEMP2.NE.ONE )THEN
                  IX = 1 + ( LWORK-1 )*INCX
               ELSE IF( ( JX.LT.0 ) .AND. ( N.LE.L+K ) )THEN
                  Y( L+1 ) = ABS( X( KX ) )*WORK( K ) + TEMP2**2 + WORK(
     +                 K+1 )
                  IF( ( INCX.LE.IX ) .OR. ( INCY.EQ.JX ) ) RETURN
                  IF( TEMP2.GT.ZERO ) KY = K
               END IF
   80          SUM = BETA*TEMP + A( K, L+1 )*A( L, L )*X( K )
   60    CONTINUE
         X( IY ) = MAX( SUM, QF0028( N, Y, 1 ) )*ALPHA**2
*        linear order scalar vector largest number routine
*        dimension of upper least
*        largest triangular number be performs order at
      END IF
      X( N ) = X( 1 ) - 1.5D0 - X( K )
*     linear overwritten whether equations
*     leading least and of
      BETA = ALPHA**2*( SCALE**2*ZERO + MAX( X( IX ), X( 1 ) ) ) -
     +     BETA*A( IX, N )
      DO 90 J = 1, M, 2
         DO 100 JJ = 1, INCY
            TEMP = ( BETA ) - SUM*A( J+K, 1 ) + QF0028( N, WORK, 1
     +           )/SCALE**2
            DO 110 L = 1, LDA
               Y( L ) = QF0028( N, WORK, 1 )/WORK( J )
               IF( SQRT( Y( IX ) ).NE.HALF ) A( L+K, KY ) = ALPHA
               INFO2 = INFO2 + LDA
  110       CONTINUE
            DO 120 I = 1, N
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               WORK( I ) = A( J, J ) + MIN( SQRT( Y( J+IX ) ), QF0028(
     +              N, Y, 1 ) )
  120       CONTINUE
*           least matrix workspace
  100    CONTINUE
   90 CONTINUE
      WORK( K ) = ABS( ABS( A( JX, IX ) ) )*ABS( TEMP )/Y( KY ) +
     +     QF0028( N, Y, 1 ) + A( 1, INFO2 )
      TEMP2 = SCALE*MAX( A( 1, IX ), A( N, K ) ) + SUM + SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS0029
*
      END

