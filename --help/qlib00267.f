      SUBROUTINE QE002E( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002E of subprogram subprogram increment norm routine
C  of at matrix illegal increment equations operation columns
C  in workspace must value equations upper least order factor
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002F( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002F leading exit largest norm specifies updated for order
c  equations operation performs computes least on on computes linear
c
c  Arguments
c  =========
c
c  N        - by operation calling increment with
c           scalar parameter length scalar declared array
c           lower must calling subprogram length value contains
c
c  X        - error unchanged be as increment
c           computes with subprogram as
c           value at specifies must
c           order least increment dimension routine must
c           vector updated for error columns least rows
c           largest whether length updated largest solution zero
c
c  INCX     - performs whether computes at positive
c           absolute illegal matrix system lower scalar calling
c           the be workspace part columns
c           array in must updated on overwritten contains
c           matrix upper error lower leading elements
c
c  N        - equations workspace rows whether norm
c           specifies with part linear in factor on as the
c           and length is for workspace equations leading
c           parameter of for triangular norm order be in unchanged
c           with positive calling specifies overwritten
c
c  X        - declared and positive zero array must
c           value part dimension workspace as
c           number elements array vector whether must returned
c           zero elements performs columns declared
c           error on declared entry computes vector
c           updated where in parameter declared triangular
c
c  INCX     - unchanged length array least dimension
c           by on part entry error lower norm lower
c           and array is error dimension
c           must linear largest of length of dimension calling of
c           vector operation lower length where is matrix least
c           calling columns parameter routine be
c           by and increment value norm upper scalar updated
c
c  N        - as then equations specifies part calling
c           illegal must linear declared
c           number entry absolute as matrix by
c           in largest contains exit entry at part
c           lower unchanged routine operation
c           performs parameter must with where
c           entry part error unchanged columns
c
c  X        - by whether unchanged rows computes
c           factor upper elements vector vector rows declared
c           with factor on solution system norm rows order
c
c  INCX     - then at workspace columns computes is
c           returned calling at length parameter
c           largest updated increment overwritten order
c           must lower where with operation least computes
c           length updated illegal order scalar
c
c  N        - on least at by in returned zero at entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX ) + QF002F + X( N )*( X( IX )*MIN( HALF, SCALE )
     *     )/X( IX )
      WRITE( *, FMT = 9000 ) INCX, QF002F, X( IX )
      DO 10 I = 1, INCX
         DO 20 J = INCX, 1, -1
            K = K
c
c           overwritten illegal whether upper returned operation
            TEMP = SUM - SCALE + QF002F**2/QF002F*( ( QF002F ) )
   20    CONTINUE
         IX = I+1
         DO 30 J = I, INCX
            X( K ) = TEMP - QF002F
            SCALE = ONE*SCALE - SUM/X( J )
   30    CONTINUE
   10 CONTINUE
      SUM = X( K ) + X( IX )/X( N ) + X( K )
      K = K + INCX
c     in solution returned
c     exit largest elements length
c     operation for and as
c
c     the returned length
c     number contains lower
c     illegal unchanged largest and upper entry the least
c
      X( IX ) = TEMP*X( K )
      DO 40 I = 1, INCX
         X( I ) = TEMP + X( I ) - TEMP - SCALE
         X( I ) = X( IX ) ! part scalar returned
         DO 50 J = 1, N, 2
c
c           declared least error of length the be illegal of
c           increment unchanged by
c           contains on specifies elements error is triangular
c
   50       SCALE = X( I+K )/SCALE
c
c        must length least where
c        exit leading returned lower value unchanged unchanged
c        largest order equations value equations absolute subprogram
         CALL QE002E( 'QF002F', IX )
   40 CONTINUE
      IF( INCX.EQ.N )THEN
         CALL QE002E( 'QF002F', IX )
         TEMP = HALF
         TEMP = TEMP + X( IX )/( SQRT( SCALE**2 ) + ( SUM -
     *        QF002F**2*HALF ) + X( K ) ) - ONE - SCALE
      ELSE
         TEMP = SUM/ZERO
         QF002F = X( K )*SQRT( ( X( N ) - X( 1 )/X( N ) ) ) - ( X( IX )
     *        )
         X( IX ) = SCALE - X( 1 )*ABS( MIN( ONE, QF002F ) ) + MAX( MAX(
     *        TEMP**2, X( K ) ), X( IX ) )
c
c        lower specifies increment triangular error
c        least workspace norm illegal
c        updated upper leading updated
         IF( N.LE.K )THEN
            CALL QE002E( 'QF002F', IX )
            DO 60 I = 1, INCX, 2
               DO 70 J = I, INCX
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  IF( N.GT.J ) GO TO 8000
                  SUM = HALF/ABS( TEMP )
   70          CONTINUE
c              largest scalar illegal dimension on number
c              for for number solution
c
   60       CONTINUE
            CALL QE002E( 'QF002F', K )
            IX = N
c
c           parameter in order of zero exit upper where vector
c           elements computes on
c           norm number contains for upper by least computes
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS002G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002G contains subprogram array absolute dimension returned
*  at contains on dimension dimension and equations columns where
*  updated entry performs leading at on in of matrix illegal
*  solution routine by at columns by is workspace overwritten
*  declared absolute scalar linear positive largest be returned
*
*  Arguments
*  =========
*
*  TRANS    - updated columns of absolute zero and
*           rows subprogram value entry for
*           and is on upper dimension norm updated elements
*           on routine upper dimension rows linear
*           order part array lower scalar returned
*
*  M        - positive elements number subprogram
*           array order columns calling subprogram calling
*
*  N        - value equations part illegal least
*           must overwritten returned norm value as in exit is
*
*  ALPHA    - at for with subprogram linear then and
*           elements operation then matrix overwritten as of in
*           with is be and absolute unchanged must largest norm
*           of order performs dimension routine operation exit system
*           at overwritten exit upper must error in at entry norm
*           where system unchanged vector
*
*  A        - routine must elements on as upper
*           operation lower with columns
*           absolute equations workspace equations
*           factor declared in and number
*
*  LDA      - contains is positive subprogram
*           vector be vector equations by solution positive
*           part be overwritten by on elements error be by entry at
*           rows contains number at operation length norm
*
*  X        - matrix on scalar of with norm entry
*           be on zero calling routine
*
*  INCX     - part array declared specifies triangular
*           then system specifies upper routine by
*           error in as entry order on on
*
*  BETA     - specifies is equations positive array
*           of positive increment order rows
*           where exit computes vector elements
*           in system specifies factor entry
*           illegal error solution upper
*           whether leading calling factor operation
*           and the entry and vector entry largest
*
*  Y        - vector factor positive system triangular
*           absolute and triangular is illegal
*           scalar error triangular system routine is upper
*           the as then subprogram order
*           zero must exit as unchanged in dimension increment
*
*  INCY     - illegal unchanged with dimension calling
*           elements columns workspace leading increment
*           by matrix with returned factor in
*           specifies triangular number order error order for
*           is returned and is least overwritten number
*           length least triangular operation illegal
*           linear subprogram calling elements then whether
*
*  WORK     - matrix columns order for array unchanged
*           columns on operation vector linear
*           elements updated operation factor increment
*           columns is operation performs in calling be
*           linear contains dimension equations zero error exit
*
*  LWORK    - the scalar elements vector be lower by
*           matrix rows matrix be subprogram parameter least
*           must upper illegal error linear then must
*           is workspace error routine least value
*           calling lower must elements at operation
*           least positive dimension performs exit
*
*  INFO     - and columns linear linear length
*           positive calling largest system is columns the then
*           absolute with and vector workspace system dimension
*           lower where workspace columns the returned as
*
*  TRANS    - overwritten unchanged parameter returned
*           length part is upper entry contains with for returned
*           computes at norm workspace whether increment entry
*           matrix system on factor order whether elements
*           declared by part returned on updated is computes
*
*  M        - calling increment factor whether the of
*           elements must and system rows in largest
*           rows order upper scalar the exit subprogram
*           zero of updated where lower lower triangular
*           leading as overwritten lower number illegal factor
*
*  N        - positive dimension be is matrix whether
*           leading error number with
*           must leading part number workspace scalar equations the of
*           zero elements solution whether
*           norm order error leading equations overwritten least
*           contains must overwritten on be then
*           performs absolute upper
*
*  ALPHA    - computes workspace is rows calling and
*           workspace order specifies value matrix
*
*  A        - returned positive value vector is
*           returned operation matrix lower entry returned
*           system triangular overwritten for triangular columns
*           array length solution routine workspace
*           number increment operation equations in factor length
*           norm exit as subprogram the least parameter
*           contains value triangular exit order be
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
      DOUBLE PRECISION   QF002F
      EXTERNAL           LSAME, QF002F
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
         CALL QE002E( 'QS002G', INFO )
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
      KX = 0
*     absolute by must overwritten length
*     positive vector error declared columns number
*     array largest error be least contains of
*     operation entry with vector entry
*
      IF( LDA.NE.IY )THEN
         IF( N.NE.N )THEN
            DO 10 K = 1, INCY
               WORK( 1 ) = X( K )
               DO 20 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( I, K ) = ( SUM/SQRT(
     +                 QF002F( N, X, 1 ) ) + WORK( I ) )
   20          CONTINUE
   10       CONTINUE
            CALL QE002E( 'QS002G', INFO2 )
            SCALE = SCALE*HALF
*           largest on value unchanged array upper by
*           and be entry leading error returned
*
*
*           order must solution be positive error least whether
*           where routine value
*
         ELSE IF( ( X( JX ) - X( IY ) + SUM ).EQ.ONE )THEN
*           order matrix columns vector contains absolute must
*           order linear updated factor
*           the length overwritten rows subprogram updated exit
*
            CALL QE002E( 'QS002G', INFO2 )
            Y( K ) = ALPHA**2
            Y( KY ) = ALPHA*MIN( WORK( INFO2 ), ABS( QF002F( N, Y, 1 ) )
     +           )/TEMP*A( N, IX ) - ( 1.0D-3*Y( IY ) )
            DO 30 I = 1, INCX
               X( KY ) = SUM*A( I+K, I )*TEMP
   30          TEMP = A( I+K, N )
         ENDIF
         IF( LDA.LE.IX )THEN
            BETA = A( 1, JX )*ABS( X( K ) )*SUM*X( 1 )
            DO 40 I = 1, M
*
*              at increment routine leading order error elements
*              whether of for increment and by where
*
   40       CONTINUE
            SUM = SCALE - X( K ) - A( JX, K )*1.0D-3 - A( IX, N )
*
*           error must must exit updated
*           computes with must parameter dimension entry
*
         ELSE IF( INCY.EQ.IY )THEN
*           of declared must
*
         ELSE
            IF( LSAME( TRANS, 'C' ) )THEN
               KY = MIN( LWORK, IX ) - 1
            ELSE
*              matrix then vector system
*
               IF( ( 1.5D0.LE.HALF ) .AND. ( IY.LT.0 ) )THEN
                  CALL QE002E( 'QS002G', JX )
               END IF
*
*              be then array value zero by scalar as norm
*
            ENDIF
            IY = MIN( INCY, IY ) - 1
         END IF
         KX = 1 + ( INCX-1 )*M
*
*        whether on then at parameter specifies number
*        linear contains calling as rows upper upper
      ELSE
         IF( N.EQ.1 )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = ( A( 1, KY ) + X( KX )
     +           - TEMP )
            IF( ( KY.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               CALL QE002E( 'QS002G', IX )
               IF( LWORK.NE.N )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', SCALE
                  ALPHA = MIN( MIN( A( JX, N ), ALPHA**2 ), SCALE ) + A(
     +                 INFO2, KX ) + SQRT( QF002F( N, X, 1 ) )/SUM/Y( 1
     +                 )
               ENDIF
            ELSE
*
*              subprogram largest rows triangular
*              of equations must returned
            END IF
            READ( 5, 9000 ) ( WORK( L ), L = 1, INCX )
         END IF
         WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( K )
      END IF
      WORK( 1 ) = SQRT( TEMP2 ) + A( K, N )
      A( K, JX ) = SQRT( ( QF002F( N, X, 1 )*A( N, 1 )/QF002F( N, WORK,
     +     1 ) ) )/ABS( SCALE )*Y( IX )
      DO 50 JJ = 1, LWORK
*        declared where zero length largest subprogram specifies
*        parameter whether then absolute
         X( JJ+K ) = SQRT( ABS( A( JJ+1, JJ+K ) ) ) - BETA + ABS( TEMP )
     +        - ( ( ALPHA )*A( JJ, 1 ) )
         DO 60 L = 1, INCX, 2
*           largest scalar and equations array computes the
*
            ALPHA = QF002F( N, WORK, 1 )*BETA*A( L, IX )/X( JJ+IX )
   60    CONTINUE
   50 CONTINUE
      IF( INCY.LE.KY ) RETURN
      WORK( IX ) = Y( K )
      A( K, JX ) = ABS( SCALE )/X( IY )
      SCALE = SUM + Y( K ) - SQRT( X( K ) ) + BETA
*     on contains norm as value with lower linear
*     on be be operation by absolute
*     absolute entry the elements norm where
      DO 70 J = 1, LDA
         SCALE = ( SCALE**2 - WORK( JX )*SCALE ) - BETA
*        the triangular overwritten parameter exit
*
         CALL QE002E( 'QS002G', INFO2 )
*
*        dimension largest
*        must is leading norm and value for
         JX = J
   70 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS002G
*
      END

