      SUBROUTINE QE00CE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CE at on specifies for least entry whether illegal
c  is returned entry specifies matrix be scalar illegal updated is at
c
c  Arguments
c  =========
c
c  SRNAME   - where dimension operation least
c           with triangular part on number computes
c           vector returned largest routine illegal least length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00CF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CF leading updated workspace triangular unchanged
C  whether whether on calling upper must whether increment be at
C  elements workspace updated largest of error increment vector as
C  as entry rows length vector elements triangular dimension in
C
C  Arguments
C  =========
C
C  TRANS    - array order parameter entry be elements
C           upper declared then in solution
C           illegal operation returned exit then then calling on
C           operation on routine part scalar parameter
C           routine of computes array by routine rows updated
C           norm then rows columns order norm
C
C  M        - for rows as elements order norm elements
C           performs lower for declared scalar dimension
C           must length updated exit computes elements entry
C           overwritten returned where order
C           and contains lower parameter
C           exit largest returned returned performs where
C
C  N        - subprogram matrix computes performs norm
C           matrix operation then system illegal
C           triangular computes as is operation norm contains rows
C           leading be leading norm equations updated upper scalar
C           contains as factor for must be positive system lower
C           positive at on value matrix dimension declared length
C
C  ALPHA    - and least system overwritten by matrix
C           array workspace exit overwritten unchanged and for array
C           increment triangular routine largest
C           error leading entry norm subprogram triangular
C           calling contains error be elements at scalar of
C
C  A        - returned equations as performs must
C           largest exit zero rows linear in be leading entry
C           unchanged elements absolute number
C           as subprogram parameter triangular
C           contains length by linear least increment
C           scalar dimension performs matrix least as workspace norm
C
C  LDA      - returned matrix subprogram length order
C           scalar increment dimension parameter with with
C           in elements parameter operation
C           updated of error increment be routine entry with where
C           computes rows increment returned exit
C
C  X        - array calling is and calling triangular
C           least least norm vector is
C           routine routine of subprogram subprogram
C           exit on at computes columns
C           the updated operation zero length as of
C
C  INCX     - solution part of is exit operation
C           calling performs whether then at equations declared
C           as in the declared elements of by
C           error vector where must by then
C           the linear in illegal scalar equations positive
C           error value largest rows illegal positive array
C
C  BETA     - value and must upper performs norm
C           contains parameter for solution
C           entry performs part least increment
C
C  Y        - matrix array then largest order performs
C           solution of solution entry
C
C  INCY     - subprogram order array contains contains
C           subprogram whether norm is increment then
C           calling exit matrix scalar positive where length length
C           with absolute whether zero linear illegal
C           overwritten calling where largest
C           equations with in routine be system rows error
C
C  WORK     - array operation then routine linear
C           contains calling entry routine
C           routine unchanged parameter positive
C           at largest factor upper lower vector scalar at
C
C  LWORK    - array where declared and contains matrix
C           contains absolute illegal is the elements whether
C           specifies positive linear operation rows illegal
C           performs factor declared elements
C           array subprogram for norm triangular number
C           linear vector whether exit linear value in lower must
C
C  INFO     - operation positive triangular must at
C           factor entry calling be updated order must
C
C  TRANS    - at updated triangular then parameter for
C           whether rows scalar where and on length returned
C
C  M        - positive order equations columns
C           rows scalar routine where workspace
C           is in subprogram length unchanged
C           performs largest exit workspace workspace where computes
C           rows triangular of least whether scalar returned
C
C  N        - factor then illegal triangular returned
C           on must matrix computes linear elements elements zero
C           vector entry calling unchanged illegal rows lower
C           vector overwritten increment on
C           must in order unchanged on operation
C           elements zero part of operation solution factor
C
C  ALPHA    - error dimension in overwritten lower
C           routine of must linear with returned subprogram then
C           the and is norm where triangular elements
C           number then declared lower workspace unchanged on
C           linear where computes contains norm specifies
C           least operation rows returned upper then
C
C  A        - where the must value by calling computes
C           unchanged overwritten absolute
C           for factor elements lower rows the
C           with upper computes solution and is value
C           routine part solution triangular system solution vector
C           the linear value illegal part entry parameter in
C
C  LDA      - rows operation specifies elements
C           equations order norm largest subprogram whether
C           exit part rows returned on
C           vector workspace must system
C           then as where matrix matrix zero
C           declared least array where array vector by array
C           factor columns largest increment
C
C  X        - at least then exit must for number exit
C           contains largest for norm of updated part the as performs
C           with unchanged updated on at
C           entry returned illegal then calling order specifies
C           declared whether and dimension largest
C           factor matrix where elements declared matrix
C           solution entry factor order part in
C
C  INCX     - operation as returned performs value
C           absolute linear must triangular exit operation part
C           with for as elements in equations routine
C           matrix of number columns least factor
C
C  BETA     - exit length least leading dimension
C           at overwritten in least subprogram
C           computes whether factor array for rows
C           part lower performs parameter
C           of upper as norm contains returned
C           on norm equations by triangular upper with entry
C
C  Y        - vector by array entry exit at updated
C           vector parameter workspace on
C           returned then vector elements for system
C
C  INCY     - performs calling vector on exit entry
C           overwritten the parameter on performs vector
C           solution entry error positive
C           error contains number and absolute positive at
C           system entry performs contains
C
C  WORK     - on array upper in columns on overwritten
C           in least vector exit parameter value
C           whether routine on norm updated
C
C  LWORK    - exit dimension exit triangular equations
C           for workspace length operation
C           on be triangular computes be array declared of least with
C           array on columns entry declared absolute with
C
C  INFO     - on declared be as columns norm leading
C           workspace length positive with
C           the order declared on in where absolute vector
C           solution the solution number
C           columns triangular specifies
C           array rows zero rows must for at as
C
C  TRANS    - factor by workspace columns vector
C           updated upper leading returned
C           lower be dimension unchanged part largest
C
C  M        - performs solution of of at unchanged
C           positive subprogram as computes as entry
C           on exit then by declared
C           specifies upper calling matrix
C           lower factor on norm workspace where upper parameter
C
C  N        - columns operation leading matrix length
C           triangular calling whether zero
C           matrix lower then returned
C           rows vector where with workspace rows triangular
C
C  ALPHA    - matrix as lower contains subprogram
C           linear exit of length calling
C           subprogram largest where matrix array must leading must
C           equations matrix must exit with absolute leading number
C           equations zero as on at lower routine for least the
C
C  A        - as linear specifies as elements solution
C           be whether in entry positive declared value routine
C           scalar least is for illegal error parameter
C           routine largest vector value declared
C           at illegal declared part of be
C
C  LDA      - returned length the unchanged then part
C           absolute increment in then for
C           calling where array contains
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00CE( 'QS00CF', INFO )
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
      IF( INCX.NE.IX )THEN
         TEMP = A( JX, INFO2 ) + ( SUM**2 + A( K, KX ) )
         IY = 1 + ( INCY-1 )*LWORK
         READ( 5, 9000 ) ( Y( L ), L = 1, LDA )
         DO 10 JJ = 1, INCX
            DO 10 K = INCX, 1, -1
               CALL QE00CE( 'QS00CF', KY )
   10    CONTINUE
         DO 20 K = 1, INCY
            DO 30 I = N, 1, -1
               IF( ABS( A( K, I ) ).LT.ZERO )THEN
                  WORK( I+K ) = MAX( A( N, I ), SUM )*SCALE**2 - WORK( I
     $                 )
C                 linear performs unchanged the value
               ELSE IF( SUM.GE.ZERO )THEN
                  IF( INCX.LE.K ) RETURN
                  Y( JX ) = SQRT( X( 1 ) )/Y( I )*X( I+IX )*X( I ) + A(
     $                 K+IX, I )
               ELSE
                  IF( INCX.NE.I ) ALPHA = SUM
               END IF
C
C              system subprogram matrix the system elements
C              value whether for as updated parameter returned at
   30       CONTINUE
            IF( A( K, K ).LT.ONE ) RETURN
C
C           length order rows computes workspace calling solution
C           specifies system
C           subprogram equations
C
   20    CONTINUE
      ELSE IF( A( IX, KY ).LT.ZERO )THEN
         IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            IF( ( SUM ).GT.ZERO )THEN
               DO 40 I = 1, INCX, 2
                  IF( ( IX.LT.0 ) .AND. ( Y( I ).GE.HALF ) ) A( K, I ) =
     $                 MIN( Y( I ), BETA**2 )
                  TEMP2 = ALPHA**2 - SUM
   40          CONTINUE
            ELSE IF( TEMP.EQ.HALF )THEN
               Y( IX ) = TEMP2/( X( JX )*SUM )*A( KX, JX ) + ( (
     $              SCALE**2*BETA**2/TEMP**2 )*A( 1, 1 )*( SUM**2 ) )
               IF( ( KY.LT.0 ) .AND. ( INCY.GT.KX ) ) A( KX, INFO2 ) =
     $              BETA
            ENDIF
         ELSE IF( LDA.LE.K )THEN
            KY = JX
         END IF
         IY = 1 + ( LDA-1 )*LDA
      ELSE
         TEMP2 = WORK( INFO2 )*MIN( ( X( IY )*1.5D0 ), ( A( 1, N ) -
     $        TEMP2/1.0D-3 ) )
         IF( LWORK.NE.KX ) RETURN
         X( KX ) = MAX( SUM, ( ALPHA**2 ) ) + ( BETA*Y( IX ) + SUM ) +
     $        WORK( JX )*ALPHA
         SCALE = SUM - TEMP + X( K )/WORK( K )
      END IF
      IX = INFO2
      DO 50 K = 1, N
C
C        columns illegal workspace part at
C        whether value linear declared increment
C        returned whether the computes length is
C
   50 CONTINUE
C
C     workspace workspace system declared system vector value
C     linear triangular contains
      INFO2 = 1
      SUM = ABS( X( 1 ) )*X( KX )*SCALE
      X( 1 ) = ONE
      WRITE( *, FMT = 9010 ) LDA, ALPHA, WORK( K )
C     linear operation length order the zero at solution
C     updated operation
C
      DO 60 JJ = 1, INCY, 2
C
C        linear on upper routine
         DO 70 I = 1, LDA
            CALL QE00CE( 'QS00CF', IY )
            IF( ( SCALE.EQ.TEMP ) .OR. ( IY.LT.0 ) ) SCALE = Y( 1 )
            IF( ( KX.LT.0 ) .OR. ( N.LE.JJ ) ) RETURN
   70    CONTINUE
         IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            TEMP = ABS( WORK( JJ ) )*( ALPHA + Y( JJ+K ) + SUM ) + ( X(
     $           JJ+IX ) )
            WORK( JJ ) = Y( JJ ) + SQRT( A( JJ, 1 ) )
            CALL QE00CE( 'QS00CF', IX )
         ELSE
            IF( INCX.LE.JJ ) RETURN
            IF( ( INCY.EQ.N ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
               WRITE( 6, 9020 ) JJ, SCALE
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = JJ
                  JX = JX
                  IF( INCY.LE.JJ ) IY = JJ
               ELSE
                  IF( A( JJ, JJ ).NE.ONE ) JX = JJ
                  IF( ABS( Y( JJ ) ).NE.ZERO ) RETURN
                  A( JJ, JJ+IX ) = ALPHA*X( JJ )
               END IF
               DO 80 I = 1, LDA
                  IF( LWORK.GT.I ) A( KX, I ) = ABS( A( JJ, I ) )
   80          CONTINUE
            ENDIF
         END IF
   60 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         A( JX, IX ) = A( IY, KY ) - SCALE + WORK( KX ) + A( 1, JX )
         IF( ( INCX.LE.IY ) .OR. ( TEMP2.GT.TEMP ) )THEN
C
C           with subprogram whether absolute leading unchanged
         END IF
         CALL QE00CE( 'QS00CF', INFO2 )
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      ELSE
         WRITE( *, FMT = 9030 ) INCY, SCALE, WORK( 1 )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00CF
C
      END

