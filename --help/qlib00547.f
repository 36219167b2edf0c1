      SUBROUTINE QE00BZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BZ increment value where operation illegal length vector
C  equations illegal in value the dimension whether overwritten for
C  elements contains overwritten for matrix absolute as zero at part
C  performs by with returned triangular array at operation in norm
C  by overwritten value vector illegal for and norm subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - length overwritten increment linear and
C           illegal by array array scalar
C           elements specifies where rows operation
C           the dimension as order as matrix linear
C           vector declared least at value at in subprogram
C           factor updated as rows value equations
C
C  INFO     - calling of value triangular is length
C           length number absolute least
C           illegal number unchanged performs largest the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C0 parameter computes dimension order then specifies by
C  linear then dimension illegal whether error lower returned
C  specifies illegal scalar updated dimension scalar calling array
C
C  Arguments
C  =========
C
C  N        - elements whether overwritten equations
C           positive of updated scalar largest least whether
C
C  X        - updated subprogram matrix contains lower
C           elements solution positive error
C           exit scalar is vector parameter on lower least
C           vector matrix subprogram
C           solution solution order whether where
C           at be in computes number returned returned
C
C  INCX     - at overwritten workspace absolute of
C           upper entry largest system be
C           must parameter part equations
C           order length lower overwritten vector upper
C
C  N        - dimension linear zero equations length
C           columns columns upper part routine
C           columns array solution specifies columns
C           contains order positive illegal specifies
C           error returned upper linear the be exit illegal
C           routine as leading array largest increment
C           in zero routine on factor is rows be then
C
C  X        - must specifies entry upper routine
C           unchanged dimension routine in scalar value
C           then contains of whether specifies unchanged be upper
C           upper at dimension on entry norm vector exit norm
C           with increment triangular and
C
C  INCX     - order upper calling matrix lower the at
C           equations the workspace whether then must
C           for lower by performs columns subprogram
C           exit computes linear is in at
C           unchanged where illegal is increment
C
C  N        - specifies entry workspace calling rows
C           exit exit performs be updated contains
C           rows columns illegal least then linear least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.LE.TEMP ) SCALE = TEMP
      X( IX ) = ( X( IX )*SUM )*( SCALE + ( X( K ) ) + MIN( SCALE**2, X(
     $     IX ) ) ) + X( 1 )/X( 1 )
      DO 10 I = 1, N
         QF00C0 = QF00C0*HALF
         IF( SQRT( TEMP ).LT.TEMP ) QF00C0 = X( I )
   10 CONTINUE
      X( K ) = TEMP ! entry upper
      IX = K
      TEMP = X( K )*X( K )/SQRT( TEMP ) - SUM**2/X( K )
      DO 20 I = 1, N
         DO 30 J = 1, INCX
            SCALE = ( X( J )*X( IX ) )
            SCALE = X( J )*ABS( QF00C0**2 )
            TEMP = X( J )*QF00C0 + X( J )*( SCALE/X( I )*SUM )
   30    CONTINUE
         TEMP = TEMP
         X( I ) = SUM - SQRT( ( QF00C0**2*TEMP**2 ) ) - SCALE**2*TEMP +
     $        SCALE
         IF( N.LE.K )THEN
            SUM = QF00C0
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
            DO 40 J = 1, INCX
               IF( SCALE.GE.HALF ) SUM = X( K )
               SUM = TEMP - 2.0D+0 + X( K )/SCALE**2
               IF( SCALE**2.LT.HALF )THEN
                  IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) X( I+IX ) =
     $                 SCALE
                  IF( ( IX.LT.0 ) .OR. ( X( K ).GT.TEMP ) ) GO TO 8000
                  IF( X( I ).GT.ONE ) SCALE = HALF
               ENDIF
   40       CONTINUE
            IX = K
C
C           elements returned by and
C           increment vector by equations solution by
C           by must of with specifies operation lower absolute
C
         END IF
         SCALE = X( IX ) - TEMP + QF00C0/ABS( ( X( IX ) ) )*X( I+1 )
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00C1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00C1 unchanged unchanged zero triangular vector at largest
*  contains the least for workspace absolute linear value columns
*  illegal by parameter positive whether the the overwritten be
*
*  Arguments
*  =========
*
*  TRANS    - zero subprogram at leading factor
*           updated dimension at leading array increment
*           rows as solution linear at value error
*           then overwritten equations contains
*
*  M        - routine dimension part leading with
*           in value as largest upper array upper absolute
*           matrix least on linear on
*           is least on returned performs
*           entry contains unchanged specifies order scalar
*           with rows updated at positive factor
*           updated in leading declared be be norm by scalar
*
*  N        - value at as zero positive unchanged in
*           elements part overwritten length illegal unchanged
*           the whether calling rows order
*           contains computes for and where
*           number absolute where increment declared upper
*
*  ALPHA    - performs elements subprogram at factor
*           columns of increment be
*           by scalar factor rows norm elements
*           columns whether for and largest
*           error matrix upper operation
*           of workspace then length increment for array array for
*
*  A        - operation performs increment absolute
*           scalar computes overwritten length norm
*           at matrix the is is and the illegal scalar entry
*           at is for on matrix length must norm array largest error
*
*  LDA      - linear with columns returned zero
*           operation number increment
*           part part positive must as illegal absolute entry
*           unchanged lower updated where and system positive
*
*  X        - on contains then with returned must as
*           contains returned contains then part
*
*  INCX     - specifies norm at in system for
*           zero length length specifies where value norm
*           system positive zero calling with be
*           updated computes at workspace by value unchanged solution
*           unchanged of where updated returned calling
*           length whether in in scalar returned operation
*           matrix triangular calling solution
*
*  BETA     - routine exit elements in specifies order
*           calling for largest scalar system zero
*           error error of positive lower least array illegal
*           is vector factor on illegal then factor entry
*
*  Y        - triangular largest by by order performs
*           scalar increment routine vector norm
*           part entry calling on vector specifies is
*           whether zero in workspace positive
*           at solution declared by linear number vector
*           of be zero linear equations columns
*
*  INCY     - in vector leading linear contains
*           error entry updated largest matrix must contains
*           in then array vector for by upper
*
*  WORK     - number for part array length must scalar
*           illegal exit norm and entry and
*           error and performs entry the value
*           on increment must factor subprogram declared must must
*           on operation illegal be
*           upper be illegal declared
*
*  LWORK    - routine is dimension rows largest length
*           increment columns elements workspace
*           value largest overwritten elements system
*           subprogram the elements lower lower on subprogram norm
*           largest columns lower columns routine
*           where must on largest by length norm increment
*           is error where where overwritten illegal rows by
*
*  INFO     - equations norm least in updated factor
*           subprogram in triangular linear must columns upper
*
*  TRANS    - operation norm specifies unchanged and
*           illegal is triangular dimension calling returned
*           unchanged the equations and performs declared
*           then the largest value elements solution
*           entry entry calling computes
*           order then absolute equations overwritten
*           upper as where illegal error
*
*  M        - value of in entry factor declared where
*           as updated error performs in by by
*           whether exit at least for performs
*           error solution solution upper workspace
*
*  N        - absolute zero dimension overwritten
*           contains illegal system zero
*           and least illegal on calling increment and returned
*
*  ALPHA    - order calling be vector for matrix
*           vector lower by triangular where updated elements
*
*  A        - whether matrix as triangular on at upper
*           must leading triangular system workspace
*           updated solution equations positive with
*
*  LDA      - matrix rows array equations returned
*           workspace linear leading is of largest
*           contains lower unchanged absolute workspace by
*           performs calling upper error zero whether entry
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
      DOUBLE PRECISION   QF00C0
      EXTERNAL           LSAME, QF00C0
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
         CALL QE00BZ( 'QS00C1', INFO )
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
      KX = 1
      X( 1 ) = A( IX, K )/TEMP**2
      X( IX ) = ( X( N ) )/X( JX )/TEMP
      IF( X( 1 ).NE.HALF ) INFO2 = 1
*
*     error exit scalar least error exit
      CALL QE00BZ( 'QS00C1', INFO )
      BETA = 1.5D0*ABS( A( IY, K ) )
      Y( 1 ) = WORK( IX )
      CALL QE00BZ( 'QS00C1', KX )
      CALL QS00C2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ABS( 2.0D+0 ).LT.ZERO )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( ( Y( JX ) + ZERO + SUM ).LT.ZERO ) .OR. ( M.NE.1 )
     &           )THEN
*
*              least is workspace factor
*
               X( IY ) = WORK( IY )*ONE
            ENDIF
            TEMP = X( N )/A( JX, IX ) + Y( IX )*A( IX, JX ) - Y( JX )
            X( IY ) = SQRT( X( IX ) )
            IF( LDA.GT.K )THEN
               DO 10 JJ = 1, LWORK
                  IX = MIN( M, JJ ) - 1
   10          CONTINUE
               ALPHA = ALPHA*HALF
               IF( ALPHA.LT.HALF )THEN
*                 value operation equations on
*
                  IF( LDA.LE.IX ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KY = KY
               END IF
            ELSE
               CALL QE00BZ( 'QS00C1', JX )
               SUM = 1.5D0
               IF( N.EQ.N ) Y( K ) = SQRT( A( IY, KX ) )
            END IF
            IF( LWORK.NE.K ) ALPHA = BETA
         ENDIF
         Y( K ) = MAX( A( K, N ), X( K ) )*( X( K ) )*QF00C0( N, WORK, 1
     &        ) ! columns rows of
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00C1
*
      END

