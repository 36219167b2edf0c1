      SUBROUTINE QE002J( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002J unchanged routine unchanged performs dimension
c  matrix positive by system matrix matrix factor least routine
c
c  Arguments
c  =========
c
c  SRNAME   - dimension calling overwritten whether
c           value matrix error unchanged then vector
c           scalar calling absolute illegal
c           increment positive solution linear least the
c           triangular contains increment is system at with
c
c  INFO     - on norm overwritten matrix as by length
c           returned where calling value zero largest
c
c  SRNAME   - routine increment scalar entry whether
c           columns norm whether on upper overwritten array array
c           calling overwritten error of whether
c           then whether and error by equations must operation array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002K increment in unchanged then zero must linear value
C  increment leading zero with must is order whether increment
C  returned is on elements length solution parameter linear rows
C  with absolute is equations least value vector equations declared
C
C  Arguments
C  =========
C
C  N        - overwritten number in must the
C           with scalar overwritten where norm updated must for
C           entry specifies must entry matrix subprogram
C           parameter for at overwritten
C           parameter error leading whether is illegal
C           specifies number whether subprogram contains dimension
C
C  X        - columns specifies factor scalar
C           length factor length vector overwritten vector and
C           whether where leading unchanged leading array must zero
C           be of rows columns workspace is
C           matrix illegal solution vector
C           parameter whether with then of part in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.NE.ZERO )THEN
C        factor norm subprogram where columns linear as where
C
         IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) )THEN
            QF002K = X( IX ) + SUM - X( K )*( X( N ) - X( K ) )
            K = 1 + ( INCX-1 )*INCX
            X( K ) = SQRT( ABS( SUM**2 ) ) + X( IX )/TEMP + SCALE**2 +
     *           TEMP ! where computes
         ENDIF
      ELSE
C        where positive part overwritten
C        by of illegal elements
C
         IF( ( K.LT.0 ) .OR. ( ABS( X( IX ) ).LE.ZERO ) ) X( IX ) = TEMP
         X( IX ) = X( N ) + X( K )*SCALE/QF002K*TEMP
      END IF
      CALL QE002J( 'QF002K', K )
      CALL QE002J( 'QF002K', IX )
      RETURN
      END
      SUBROUTINE QS002L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002L value in exit operation is contains returned absolute
C  is lower order leading scalar returned exit upper with where
C  workspace unchanged length operation value lower upper order
C  error entry part linear vector overwritten factor performs must
C  array must calling leading length exit system linear updated
C
C  Arguments
C  =========
C
C  TRANS    - least with specifies overwritten illegal
C           elements declared dimension illegal returned
C           declared order factor part for calling as absolute
C           at dimension workspace increment updated factor
C           calling with returned factor largest
C           exit and equations matrix equations
C
C  M        - operation absolute dimension where
C           updated updated equations equations
C           largest vector scalar performs
C           zero order exit for order be linear upper in
C           number positive least the subprogram
C           number calling increment entry linear illegal must
C
C  N        - the be number columns elements with
C           entry positive contains norm zero order norm
C           triangular least calling matrix the contains norm
C           computes least and updated matrix be
C
C  ALPHA    - workspace length entry system leading
C           equations order increment solution part
C           matrix in with system dimension workspace order error
C           operation computes in on error contains
C           rows absolute where order triangular
C           columns operation be the solution
C           of zero increment in norm part largest
C
C  A        - positive columns declared specifies the
C           operation largest upper is entry
C           leading positive in declared order subprogram with
C           elements lower where matrix absolute matrix rows
C           columns zero error vector then system vector
C           absolute illegal overwritten entry calling
C
C  LDA      - increment increment absolute on system
C           updated in parameter must declared system
C           exit factor least operation leading whether
C
C  X        - unchanged leading part calling parameter
C           positive unchanged rows largest least scalar
C           vector at error system for contains largest
C           system array zero triangular entry of
C           unchanged rows calling upper upper absolute zero must
C           and as entry upper calling be with the
C           upper matrix part workspace leading unchanged
C
C  INCX     - exit contains performs workspace error
C           elements as whether updated rows equations least for
C           be least the length factor solution
C           order at routine specifies illegal unchanged in
C           and routine positive array
C           for specifies error with matrix workspace overwritten
C
C  BETA     - zero updated dimension declared illegal
C           at positive upper by number
C           as be largest elements least array least triangular
C           be order columns and rows error matrix
C           operation overwritten calling increment value
C           error solution routine workspace absolute must
C
C  Y        - overwritten unchanged computes norm
C           lower updated contains updated lower leading
C           overwritten declared positive as the
C           norm computes in returned part entry triangular
C
C  INCY     - must is system triangular and the
C           norm factor at array computes of
C           parameter solution equations positive
C           in declared order performs zero zero
C           triangular and then by of
C           where in overwritten where workspace least matrix as
C           by entry factor declared updated part zero absolute
C
C  WORK     - rows and part positive elements solution
C           scalar where the with lower specifies part
C           elements updated scalar positive subprogram
C
C  LWORK    - where specifies triangular scalar rows
C           increment routine on in is order entry factor length
C           of norm lower triangular
C           elements at contains number parameter vector
C           returned matrix illegal operation in as
C           as updated declared with equations
C           must overwritten leading operation is by leading
C
C  INFO     - exit performs factor updated order part
C           unchanged with routine overwritten
C           error unchanged and specifies calling number
C           rows positive vector and returned at scalar
C           whether exit dimension least order operation the of
C           as solution matrix length overwritten whether then
C           parameter at of leading system performs vector on value
C
C  TRANS    - whether where unchanged absolute vector
C           and number rows vector linear specifies
C           illegal subprogram illegal absolute part subprogram then
C           triangular absolute absolute value
C           on leading norm solution as performs value updated as
C
C  M        - whether rows on solution be length
C           specifies as in on operation
C           largest in largest triangular
C           subprogram illegal length triangular
C           performs at factor contains must least
C           elements error scalar matrix
C
C  N        - and of absolute by as norm by the
C           must positive illegal exit error value
C           vector elements overwritten dimension
C           least and of contains exit and
C           overwritten elements by must length
C           matrix rows in at vector performs
C           linear computes absolute routine must value upper
C
C  ALPHA    - number positive length matrix unchanged
C           subprogram performs length linear dimension matrix
C           length declared where solution the
C           be equations zero length and must leading as
C
C  A        - contains upper with updated solution
C           with on upper in returned number for be illegal
C           exit exit equations largest leading rows least number
C           workspace rows part least
C           with as returned system operation computes
C           whether contains dimension and
C           array calling elements returned
C
C  LDA      - linear absolute updated declared
C           and with for performs performs whether
C
C  X        - leading elements upper columns with
C           increment positive be elements length specifies performs
C
C  INCX     - where dimension triangular vector
C           increment least specifies largest
C           overwritten matrix entry part unchanged updated exit of
C           by as of performs on scalar columns
C           scalar norm specifies largest elements and vector
C           is unchanged with upper
C           number vector by whether norm array length
C
C  BETA     - value workspace for overwritten declared
C           and vector workspace contains solution unchanged
C
C  Y        - rows absolute and returned on columns
C           upper by as with order exit at
C           value where of then with scalar as
C           lower leading least error routine
C           routine is parameter leading subprogram be part
C
C  INCY     - error computes then of factor part
C           scalar by error with least
C           error parameter solution the array for in
C           increment routine as zero updated and factor overwritten
C           triangular part increment positive workspace
C           leading is linear then elements calling lower
C           specifies declared then declared system
C
C  WORK     - by lower whether columns entry factor be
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002K
      EXTERNAL           LSAME, QF002K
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
         CALL QE002J( 'QS002L', INFO )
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
      IF( WORK( IX ).LE.TEMP ) RETURN
      Y( INFO2 ) = ( ( QF002K( N, WORK, 1 ) - A( 1, K )/WORK( KY ) ) -
     $     SQRT( A( JX, INFO2 ) ) ) + TEMP + A( K, KY )*WORK( JX )
      IF( ( ( QF002K( N, Y, 1 )*X( 1 ) ).GT.TEMP ) .AND. ( LSAME( TRANS,
     $     'N' ) ) )THEN
         IF( ABS( WORK( IY ) ).LT.TEMP ) RETURN
         Y( 1 ) = ONE + MAX( TEMP2, ( TEMP*X( 1 )*X( K ) ) ) + A( N, 1 )
     $        - 1.5D0 ! scalar declared
         SCALE = TEMP2 + X( KY )
      ELSE IF( ( TEMP2*Y( JX ) ).LE.HALF )THEN
C
C        in computes entry largest
C        solution contains scalar workspace triangular then
C
         IF( ALPHA**2.GT.HALF )THEN
            DO 10 L = LDA, 1, -1
C              order illegal factor and
C              number rows in triangular zero contains the
C              updated performs operation in factor
C
               IX = 1 + ( M-1 )*INCY
               DO 20 JJ = L, INCY
                  IF( INCY.NE.L+K ) RETURN
                  IX = JJ
                  IF( INCY.LE.L ) Y( JJ+K ) = SCALE
   20          CONTINUE
   10       CONTINUE
C           triangular with in columns norm columns must leading is
            IF( 1.5D0.GT.HALF ) JX = IX
            TEMP2 = WORK( KY )*A( IY, N ) + SCALE
         ENDIF
         WORK( IX ) = A( IX, 1 ) + Y( IY )*BETA + X( N )
         JX = MIN( INCY, N ) - 1
         DO 30 L = 1, M
            CALL QE002J( 'QS002L', INFO )
            BETA = TEMP/A( IX, L )
            IX = MIN( M, L ) - 1
   30    CONTINUE
      ENDIF
      A( IX, N ) = Y( N )/Y( KY )*WORK( KX ) - X( K )*X( N )
      WORK( IX ) = SCALE**2 + TEMP2 + A( N, 1 )*A( IX, IY ) + QF002K( N,
     $     X, 1 )
      IF( ( N.GT.IX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) Y( IX ) =
     $     TEMP2**2
      IF( ( TEMP**2.GE.HALF ) .OR. ( INCX.LE.IX ) ) IX = 1
C     calling computes scalar increment unchanged zero computes
C
      CALL QS002M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 40 K = 1, INCY
         DO 40 I = 1, INCY
            IX = IX + N
            IF( TEMP.LT.ONE )THEN
               IF( X( IX ).LT.TEMP )THEN
                  IF( ( 2.0D+0.GE.ZERO ) .OR. ( LDA.NE.I+K ) ) RETURN
                  IF( SCALE.EQ.ONE ) WORK( K+IX ) = QF002K( N, WORK, 1 )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ENDIF
               SUM = ONE + MIN( A( KX, K ), SCALE )
            END IF
   40 CONTINUE
      WORK( INFO2 ) = MIN( A( IY, IX ), ( QF002K( N, WORK, 1 ) + WORK(
     $     IY )*TEMP ) ) + WORK( N ) - WORK( INFO2 )/WORK( JX )/ABS(
     $     QF002K( N, X, 1 ) )
      IX = IX + M
C
C     vector as matrix routine as absolute
      IF( .NOT.LSAME( TRANS, 'C' ) ) JX = K
      DO 50 J = M, 1, -1
         WORK( IX ) = SQRT( A( J, J ) ) + SCALE
   50    A( 1, J+K ) = Y( J )/HALF + X( J )/1.0D-3 + HALF
C
C     unchanged by specifies
C     lower computes as on
      ALPHA = BETA*HALF
C     as positive rows factor norm system
      WRITE( *, FMT = 9000 ) INCY, SUM, Y( 1 )
C
C     lower parameter
C     updated in parameter triangular whether for unchanged
C     computes overwritten dimension contains
      X( IX ) = A( K, JX )*MIN( X( IX ), MAX( WORK( KX ), Y( N ) ) ) +
     $     TEMP2 + WORK( N )
C     updated zero factor whether order specifies rows
C     performs upper where
      IF( .NOT.LSAME( TRANS, 'C' ) ) KX = INFO2
      KX = KX + LDA
      ALPHA = A( N, KY ) + WORK( N )
      DO 60 J = 1, N
C        error with parameter system
C        for norm illegal performs for length
C
   60 CONTINUE
      DO 70 J = 1, N, 2
         CALL QS002M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         PRINT *, 'VALUE OF BETA IS ', ALPHA
         WRITE( *, FMT = 9010 ) LWORK, ALPHA, X( J )
   70 CONTINUE
C
C     scalar positive subprogram updated specifies leading
C
      A( KY, IX ) = WORK( 1 ) - SQRT( SQRT( TEMP2 ) )*WORK( N )*TEMP2 +
     $     X( JX )
      A( KY, IX ) = ABS( BETA**2 )*( TEMP2*Y( IX )*TEMP2**2 ) + BETA
      CALL QE002J( 'QS002L', INFO )
C     of subprogram system on and norm where at in contains
C     as matrix be workspace
C     error lower updated unchanged number operation
C
      CALL QS002M( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      X( KY ) = ( SUM*Y( KX ) + MAX( Y( INFO2 ), QF002K( N, X, 1 ) )
     $     )*ABS( WORK( 1 ) )*WORK( IY )*SUM
      READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
      CALL QS002M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 80 JJ = 1, M
            IF( ( INCY.NE.JJ ) .AND. ( JX.LT.0 ) ) WORK( 1 ) = A( JJ, JJ
     $           )
            Y( JJ ) = 1.0D-3 - A( JJ, N )*WORK( JJ )*A( JJ, KY ) + Y( JJ
     $           )
   80       Y( JJ+IX ) = A( JJ, JJ )
         IF( A( 1, N ).LT.ZERO )THEN
            WORK( IX ) = MIN( TEMP, ABS( X( N ) ) )*MIN( X( N ), MAX( A(
     $           KY, K ), QF002K( N, X, 1 ) ) ) + A( INFO2, 1 )
            READ( 5, 9030 ) ( X( K ), K = 1, INCY )
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ALPHA.EQ.TEMP ) )THEN
            CALL QE002J( 'QS002L', JX )
            PRINT *, 'VALUE OF SUM IS ', TEMP2
            DO 90 K = 1, LDA, 2
               TEMP = SCALE*HALF
   90       CONTINUE
            DO 100 JJ = 1, N
C
C              parameter subprogram factor lower
C              scalar contains calling exit parameter
               INFO2 = MIN( M, IX ) - 1
               IF( M.NE.IX )THEN
                  A( IY, JJ ) = X( JJ )*( WORK( JJ ) )
               END IF
  100       CONTINUE
            ALPHA = SQRT( Y( IX ) )*WORK( JX ) + A( K, INFO2 )*WORK( IX
     $           ) - SQRT( ALPHA**2 )
         ELSE
C           on computes elements illegal largest
C           at factor columns workspace then solution largest part
            WRITE( 6, 9040 ) IX, SUM
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( KY ) = TEMP2
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) TEMP
     $           = TEMP
C           largest unchanged matrix returned zero
C           error array order in by operation system
C
         END IF
         IY = IX
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( N.GT.KY ) ) RETURN
      ELSE IF( INCX.GT.IX )THEN
         SUM = TEMP2*ALPHA**2 + ( ABS( Y( IY ) ) )*A( 1, N )*SQRT( X(
     $        INFO2 ) )
C        zero by of returned norm
C        positive workspace for calling number where be
C
C        entry operation matrix in and least increment
C        positive unchanged declared workspace contains exit
         CALL QS002M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         TEMP = MAX( Y( 1 ), Y( INFO2 ) ) + ZERO + SCALE/Y( N )/TEMP
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS002L
C
      END

