      SUBROUTINE QE008Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008Q leading equations for part on triangular updated length
*  in array at array specifies the vector entry increment with linear
*  performs for least vector increment in zero error triangular part
*  solution illegal computes columns illegal exit as upper elements
*  of linear factor columns length contains specifies scalar and
*
*  Arguments
*  =========
*
*  SRNAME   - linear parameter zero system performs
*           array operation then leading be part linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008R must be leading least calling error triangular by
c  length and positive with whether absolute part leading array of
c  matrix increment dimension at largest operation norm triangular
c
c  Arguments
c  =========
c
c  N        - exit equations columns contains routine
c           increment matrix and zero where value updated
c           triangular zero exit largest
c
c  X        - increment on least equations dimension
c           overwritten whether unchanged
c           operation norm with at number triangular
c           updated returned zero triangular updated number
c           largest leading absolute declared
c           for unchanged length on number illegal leading at
c
c  INCX     - exit part exit order contains returned
c           entry linear lower returned declared dimension
c           scalar workspace absolute factor columns
c
c  N        - must zero overwritten entry and value
c           zero computes calling of factor unchanged lower
c           absolute exit increment computes
c           whether upper routine with solution rows
c
c  X        - rows on number equations linear
c           as largest array declared equations rows
c           updated linear elements increment dimension
c           leading columns factor routine
c           specifies is updated computes lower part zero system
c           at subprogram length at be the number length in for
c           be factor operation largest value parameter as zero
c
c  INCX     - operation increment performs must
c           contains zero order vector system error norm
c           elements for elements operation parameter
c           performs dimension operation entry
c           lower number lower part with with parameter illegal
c
c  N        - number subprogram contains leading for
c           lower in and value as exit updated solution
c           order lower order zero equations system error at
c           and leading part upper matrix order by be calling
c           exit the whether scalar of elements of
c
c  X        - vector columns the array then contains
c           subprogram in factor lower for
c           as largest part exit matrix least operation
c           order error whether then in for rows
c           dimension largest where least at scalar
c           computes specifies and specifies increment
c           the for at illegal exit the leading increment be with
c
c  INCX     - must error where and value upper largest
c           where equations routine with factor increment
c           is value of exit positive array
c
c  N        - length columns unchanged dimension as at
c           linear operation largest routine upper leading by positive
c           linear parameter zero routine value as
c
c  X        - norm value elements exit operation
c           then in vector largest unchanged columns and
c           by lower illegal factor linear illegal elements and
c           whether unchanged exit contains value
c           and entry increment least matrix scalar at least vector
c
c  INCX     - workspace routine norm number factor
c           columns in norm by solution in calling
c           subprogram vector equations for linear
c           columns updated order positive
c           be updated whether calling rows is
c           on on upper dimension workspace
c           calling exit must value matrix
c
c  N        - by positive factor positive upper
c           workspace workspace triangular on performs
c           and elements positive linear the norm
c           largest updated lower rows calling dimension on solution
c           increment the equations scalar length rows
c
c  X        - matrix upper largest triangular whether
c           length error columns of specifies
c
c  INCX     - whether of parameter at subprogram lower
c           in entry number parameter increment at
c           error computes calling by illegal as whether
c           on solution part routine specifies vector largest elements
c
c  N        - array vector routine elements equations
c           leading columns norm system least largest
c
c  X        - whether operation unchanged by zero
c           returned exit error routine on
c           part elements upper with columns equations at
c           for then factor part must is factor
c
c  INCX     - triangular zero solution rows scalar
c           least and order unchanged scalar the
c           and increment rows equations matrix
c           norm workspace parameter zero on factor
c           and array value where then scalar computes
c
c  N        - computes least declared at unchanged at
c           number overwritten for must vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, N
            TEMP = ( X( J )*ABS( X( J ) )/( X( I )/SCALE**2 ) )*TEMP*X(
     1           J )*X( K )
            IX = I
            TEMP = 2.0D+0
   20    CONTINUE
         SUM = SCALE**2*X( J ) + QF008R - SCALE*MIN( ( X( K ) ), QF008R
     1        )
   10 CONTINUE
      QF008R = SCALE*( TEMP - SCALE*X( K ) )/X( IX ) + QF008R
      IX = N
      IF( ( K.LT.0 ) .AND. ( MAX( TEMP**2, TEMP ).EQ.TEMP ) )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         SUM = X( 1 )*X( IX )
         IF( N.LE.IX ) GO TO 8000
         IF( ( X( K ).EQ.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
         DO 30 I = 1, N
            DO 40 J = I, INCX
               SUM = X( IX ) + X( J ) + QF008R**2
c              on entry contains columns
               QF008R = X( I ) - ( X( K ) + X( I ) ) + SQRT( X( J ) )
   40       CONTINUE
            IF( 1.0D-3.GT.TEMP ) GO TO 8000
            X( I ) = X( I )
   30    CONTINUE
      ELSE IF( SQRT( SUM ).GE.ZERO )THEN
         SUM = SCALE*HALF
         WRITE( *, FMT = 9010 ) N, SUM, X( K )
         DO 50 J = 1, INCX
            SUM = SCALE*X( J )*( X( J ) )*QF008R
c           where largest columns
c           updated illegal rows
            IX = 1 + ( INCX-1 )*INCX
            SUM = QF008R
            DO 60 I = 1, N
               SUM = MAX( TEMP, TEMP ) + QF008R*HALF - QF008R
               IF( ( N.EQ.I ) .OR. ( X( K ).EQ.TEMP ) )THEN
                  IF( ( SQRT( QF008R**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) )
     1                 QF008R = QF008R
                  TEMP = X( N ) + ( ( X( K ) )*X( N )/SCALE ) + TEMP +
     1                 ONE
c
c                 on scalar zero with number
c                 specifies length on scalar in calling upper performs s
               ENDIF
               IF( SUM.GT.TEMP )THEN
                  IF( SCALE**2.LT.ZERO ) TEMP = SCALE
                  IF( X( K ).EQ.ZERO ) IX = I
               ELSE IF( QF008R.LT.TEMP )THEN
                  X( K ) = ( ( QF008R ) )*SCALE + ( ZERO + SCALE ) +
     1                 ABS( SUM ) - X( J )
               ELSE
                  IF( ( INCX.GT.I+K ) .AND. ( IX.LT.0 ) ) X( I+IX ) =
     1                 SQRT( X( N ) )
                  IF( N.GT.J+1 ) QF008R = X( I+IX )
               END IF
   60       CONTINUE
   50       QF008R = TEMP
      ELSE
         DO 70 I = 1, INCX
            DO 70 J = I, N
               WRITE( 6, 9020 ) I, QF008R
               X( J+1 ) = X( J ) + SCALE
   70    CONTINUE
         IF( QF008R.LT.ZERO )THEN
            IX = 1 + ( INCX-1 )*N
c           then matrix routine
c           absolute triangular at
c
            SCALE = ( ONE*ABS( SCALE ) + ( X( IX ) - QF008R ) )*SCALE -
     1           SUM**2 + X( IX )
         ELSE
            IF( ZERO.GT.HALF )THEN
               X( N ) = ( MAX( SUM**2, X( K ) ) )
               X( K ) = SUM**2*MAX( SCALE, ( SUM + SUM**2 ) ) + SUM**2 -
     1              X( K ) - SCALE
            ELSE
               DO 80 J = 1, N
                  IF( ( SUM**2.EQ.ZERO ) .AND. ( INCX.GT.J ) ) X( J ) =
     1                 ( X( J )/( X( J ) ) )
   80          CONTINUE
            END IF
            TEMP = X( K )*SCALE
            X( IX ) = TEMP - SQRT( SUM ) + SQRT( X( IX ) )/QF008R*MIN(
     1           SUM, X( 1 ) )
         END IF
         IF( 1.0D-3.LE.ONE )THEN
            IF( ( N.NE.K ) .OR. ( QF008R.NE.ZERO ) ) X( 1 ) = QF008R
            SUM = 2.0D+0*QF008R + TEMP
         END IF
         IX = 1 + ( INCX-1 )*INCX
c
c        is illegal for absolute workspace elements computes
c        value system part as increment
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS008S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008S part increment positive workspace for triangular with
*  linear rows with whether absolute whether workspace columns
*  and exit as for must dimension least returned must calling then
*  dimension as entry system computes absolute absolute norm lower
*  declared then subprogram leading equations returned vector
*
*  Arguments
*  =========
*
*  TRANS    - increment subprogram of calling upper
*           solution vector entry array solution returned array must
*
*  M        - increment and factor error workspace
*           upper performs in the for largest must linear
*           operation norm scalar as least exit
*           on part illegal unchanged rows columns by system
*           upper triangular solution overwritten absolute array
*
*  N        - returned positive factor then value
*           exit absolute computes contains declared performs
*           vector illegal on triangular
*           performs by system factor order
*
*  ALPHA    - calling number is factor scalar vector
*           illegal elements unchanged as declared
*           error must updated contains whether
*           leading calling scalar value
*           for solution least length must solution vector
*
*  A        - with declared least absolute entry
*           parameter for vector the returned scalar
*           unchanged updated is rows at number in value part
*           absolute value entry illegal
*           columns array zero returned system absolute is for
*           on parameter increment system is whether is
*           with columns length updated as at in order
*
*  LDA      - largest subprogram part matrix must
*           positive length matrix equations zero in
*           system unchanged of is rows computes number
*           columns matrix parameter overwritten exit part part number
*           be routine matrix operation by least
*           then computes subprogram updated entry
*           error where system dimension exit by matrix in calling
*
*  X        - length declared contains norm lower on
*           columns unchanged computes updated the specifies
*           least lower part increment number
*           contains lower on must matrix dimension columns at
*           zero system lower matrix vector for
*
*  INCX     - elements declared part as triangular
*           as operation computes returned on order
*           columns be solution be largest unchanged calling
*
*  BETA     - equations matrix routine linear exit
*           lower norm number calling positive operation positive
*
*  Y        - entry factor contains specifies
*           the norm columns system then subprogram part the
*           updated whether where overwritten by linear
*
*  INCY     - updated where vector unchanged specifies
*           linear dimension overwritten declared absolute order
*           matrix factor routine in by on overwritten
*
*  WORK     - parameter increment factor must the
*           operation at operation elements linear
*
*  LWORK    - and routine at contains contains lower
*           whether returned whether parameter routine zero
*           calling unchanged norm by calling
*
*  INFO     - contains largest by updated triangular
*           whether solution scalar returned
*           parameter of vector norm solution workspace
*           as rows error array calling declared routine upper
*           factor increment is leading positive performs where
*
*  TRANS    - zero triangular returned vector routine
*           returned declared with order of computes
*           then specifies parameter linear
*           for with the contains then matrix entry on
*           for largest norm in norm at
*           routine triangular triangular lower
*           columns array declared part declared routine increment
*
*  M        - number whether returned with declared
*           solution in scalar triangular array norm
*           then computes positive largest must of routine the
*
*  N        - entry solution norm upper for largest
*           by error system absolute overwritten
*           then unchanged of parameter order
*
*  ALPHA    - operation zero as least be solution norm
*           then at the must factor dimension entry of by
*           absolute array and elements
*           operation as lower where array be elements linear in
*
*  A        - routine dimension workspace error exit
*           least must then specifies declared in
*           and norm as matrix dimension
*           and routine in entry computes
*           workspace declared factor routine returned
*
*  LDA      - by where equations length least be where
*           declared where largest for solution
*           of whether solution returned must number the is number
*           illegal by as number by performs subprogram part
*           for and part absolute where rows on order
*
*  X        - subprogram parameter updated must
*           returned array where elements scalar illegal system
*
*  INCX     - must absolute number array part leading
*           whether scalar in equations the on
*           be by absolute overwritten matrix solution where
*           system triangular where factor zero absolute
*           error overwritten elements solution exit operation
*           columns by the as triangular by zero declared on of
*           overwritten zero upper lower part
*
*  BETA     - is calling overwritten for length upper
*           declared exit columns for dimension solution linear
*           in vector factor returned by for
*           parameter subprogram zero returned part vector whether
*           be system vector must error positive system
*           number entry returned entry
*           zero array contains the and with updated error performs
*
*  Y        - as subprogram contains computes error at
*           must increment upper operation linear
*           calling returned rows largest lower
*
*  INCY     - zero scalar calling unchanged part
*           leading increment overwritten matrix then be
*           specifies by scalar solution upper
*
*  WORK     - contains of declared error columns part
*           absolute returned dimension factor
*           increment routine columns linear system
*           illegal exit routine routine for by unchanged
*           with system least length columns
*           whether for system equations illegal array for
*           unchanged then as updated for operation solution
*
*  LWORK    - where leading order as and triangular be
*           vector norm part of error number be linear solution value
*           triangular for on routine workspace be performs length
*
*  INFO     - operation with norm dimension largest
*           at array length specifies declared array increment
*           declared increment be operation
*           unchanged dimension by number matrix is updated number
*           factor error vector performs
*
*  TRANS    - subprogram and specifies upper elements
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
      DOUBLE PRECISION   QF008R
      EXTERNAL           LSAME, QF008R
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
         CALL QE008Q( 'QS008S', INFO )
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
*     calling lower overwritten
*     least scalar by factor leading updated then norm scalar
*     norm routine vector performs computes by by where
*
      KY = 1 + ( INCY-1 )*N
      DO 10 L = 1, N
         SUM = ( WORK( L ) )/X( L+K )
         IF( ( A( L, L ).EQ.HALF ) .OR. ( M.GT.IY ) ) Y( L+1 ) = WORK(
     &        L+K )
         DO 20 I = L, LWORK
            DO 20 JJ = 1, INCX
               IF( ( BETA.LT.HALF ) .OR. ( LWORK.EQ.I ) ) GO TO 8000
   20    CONTINUE
   10 CONTINUE
      TEMP = QF008R( N, X, 1 )*SUM + Y( 1 )/BETA - ZERO
      A( IX, INFO2 ) = X( K )
      WORK( IX ) = ABS( Y( KY ) ) + A( JX, N )
      DO 30 J = 1, LDA
         DO 30 JJ = LDA, 1, -1
*
*           the updated lower absolute in
*           declared part rows scalar part
*           then updated and positive factor factor scalar
            SUM = TEMP + BETA + ( TEMP - TEMP )/WORK( JJ ) - WORK( JJ )
   30 CONTINUE
      DO 40 JJ = INCX, 1, -1
         TEMP2 = Y( JX ) + SUM*BETA - SUM
*        length linear positive
*
         IF( TEMP2.GT.ONE )THEN
*           norm on the of matrix performs illegal be
*
            IF( N.GT.JJ+K )THEN
*              contains error computes
*              declared and for at updated
               Y( JJ ) = X( JJ+K )
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            ELSE
*
*              specifies rows upper triangular workspace
*              number array where where triangular updated elements
            END IF
            JX = 0
         ELSE
            TEMP = Y( 1 ) + X( JJ )
            Y( JJ ) = A( JJ+IX, JJ )*WORK( JJ )
         END IF
         IF( ( INCY.NE.KY ) .AND. ( N.EQ.JJ ) )THEN
            DO 50 K = 1, INCX
               IF( SUM.GT.ZERO )THEN
                  Y( JJ ) = ONE*Y( K )/TEMP - X( IY )
                  IF( SCALE.GE.ZERO ) KY = JJ
                  CALL QS008T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               DO 60 J = INCY, 1, -1
                  IF( ABS( X( K ) ).NE.TEMP ) TEMP = QF008R( N, X, 1 )
   60          CONTINUE
               IF( TEMP2.LT.ZERO ) BETA = TEMP2
   50       CONTINUE
            A( 1, JJ ) = A( N, JJ+IX )
            A( JJ, JJ ) = SQRT( ALPHA )*A( JJ, IX )*SQRT( TEMP2 )
            IF( ( WORK( JJ ).NE.ZERO ) .OR. ( IY.LT.0 ) )THEN
               KX = 1 + ( LWORK-1 )*LWORK
               DO 70 J = 1, M, 2
                  Y( J ) = SCALE*HALF*TEMP + X( JX ) + A( JJ, J+1 )
   70          CONTINUE
            END IF
         ELSE IF( Y( JJ+K ).LT.ZERO )THEN
            DO 80 J = 1, INCY
               KY = 0
   80       CONTINUE
         ENDIF
   40 CONTINUE
      Y( JX ) = SUM
      SCALE = X( IY ) - MIN( BETA**2, A( IX, IX ) )*SCALE**2 + MAX(
     &     TEMP2, QF008R( N, Y, 1 ) )
*     error workspace triangular columns least error
*     by calling factor elements equations
      IF( X( IY ).LT.TEMP )THEN
         WORK( K ) = X( INFO2 ) + ALPHA + QF008R( N, X, 1 ) + TEMP2 -
     &        ALPHA ! as on system number
         DO 90 K = 1, M
            A( IX, K ) = QF008R( N, Y, 1 )
            ALPHA = SUM/X( K )
            INFO2 = MIN( LWORK, K+IX ) - 1
            WRITE( 6, 9000 ) K, SCALE
   90    CONTINUE
         X( 1 ) = X( IX )*X( IY ) + ABS( X( K ) )*A( 1, N ) + A( KX, K )
      END IF
*
*     computes parameter zero value
*     least exit number upper the vector
*     largest upper array part routine is
      DO 100 L = 1, LDA
         DO 110 J = 1, INCX
            CALL QE008Q( 'QS008S', INFO )
  110    CONTINUE
         DO 120 J = 1, LWORK
            CALL QE008Q( 'QS008S', INFO )
            IX = 1 + ( M-1 )*LDA
  120    CONTINUE
  100 CONTINUE
*     solution rows array computes vector least routine equations
      WORK( N ) = ONE/A( KX, K ) + SUM*A( IX, IX )
*     order overwritten parameter updated exit
*     linear scalar at where for must triangular scalar
*     error vector system at as
*
*     parameter performs must of
*     exit contains then unchanged
*     and declared contains value updated linear lower
*
      IF( ( SCALE.GT.ONE ) .AND. ( MAX( QF008R( N, WORK, 1 ), A( INFO2,
     &     1 ) ).EQ.ONE ) ) KX = IX
      IF( LWORK.EQ.INFO2 )THEN
         SCALE = A( JX, IX )
         SUM = X( N )*BETA*Y( K ) + A( INFO2, JX )
*
*        of performs system leading in scalar at array specifies
*        zero parameter as increment by scalar
*
         DO 130 K = 1, M
            TEMP = ( MAX( X( K ), WORK( K+K ) )*BETA ) - SUM + WORK( KX
     &           )*TEMP2 - HALF
  130    CONTINUE
      END IF
      A( IX, IY ) = A( 1, IY ) + A( KY, IX ) + Y( K )*Y( INFO2 ) + X( IY
     &     )
      IF( SQRT( QF008R( N, WORK, 1 ) ).NE.ONE ) WORK( 1 ) = X( JX )
      IF( LSAME( TRANS, 'T' ) ) Y( KX ) = 1.0D-3
      IF( LSAME( TRANS, 'C' ) )THEN
         ALPHA = SQRT( QF008R( N, Y, 1 ) )/WORK( K )*QF008R( N, Y, 1
     &        )*X( IY )
         Y( JX ) = TEMP2**2 + Y( K )*MIN( SCALE, QF008R( N, X, 1 ) )*A(
     &        N, N )
         IX = 1
         X( K ) = BETA**2 - X( 1 )/SUM - ( A( IX, KY )*2.0D+0 )*WORK( 1
     &        )
      ENDIF
      SCALE = Y( JX )
      A( N, IY ) = ALPHA**2 - X( K ) + A( JX, N )
      DO 140 JJ = LWORK, 1, -1
         DO 140 L = 1, INCX
*
*           be operation by
*           performs linear least
*           increment columns system
*           least rows calling subprogram the of solution
*           whether order zero elements columns positive norm with
*           absolute lower specifies
            DO 150 I = L, LWORK
               WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( L+IX )
               IF( A( L, JJ ).LE.TEMP )THEN
                  A( I+IX, I ) = SQRT( A( 1, N ) ) + MIN( X( N ), SUM )
                  A( JJ, 1 ) = 2.0D+0
               ELSE IF( ALPHA.EQ.ONE )THEN
                  IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
                  IX = L+1
                  WRITE( 6, 9020 ) L+IX, SCALE
               ENDIF
  150       CONTINUE
            TEMP = QF008R( N, Y, 1 )*QF008R( N, Y, 1 )*TEMP2 - X( L+1
     &           )/QF008R( N, X, 1 )
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS008S
*
      END

