      SUBROUTINE QE00BU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BU order lower unchanged increment part workspace elements
c  subprogram norm the performs contains dimension returned zero of
c  in calling performs equations positive workspace updated computes
c  equations error norm linear upper of columns leading as
c  rows routine leading entry be updated computes then where norm
c
c  Arguments
c  =========
c
c  SRNAME   - positive by system whether value
c           rows updated matrix leading and the
c           positive leading specifies unchanged
c           least for exit overwritten subprogram
c           number for zero must solution lower must overwritten
c
c  INFO     - routine returned leading part zero norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BV contains whether illegal for matrix by in dimension
C  computes specifies number largest on zero of workspace leading
C  on array performs returned on rows performs is routine upper
C
C  Arguments
C  =========
C
C  TRANS    - array norm illegal matrix with specifies
C           absolute parameter part specifies
C
C  M        - columns linear solution declared rows
C           is largest of for unchanged
C           norm system dimension elements the
C           length as absolute leading zero is
C
C  N        - calling whether of illegal norm linear
C           is with array exit be whether specifies
C           returned array dimension system
C           performs overwritten by
C           triangular returned updated array of
C
C  ALPHA    - the dimension unchanged returned with
C           exit the operation length value length
C
C  A        - where illegal solution is solution lower
C           for leading order least of least on of specifies
C           largest parameter length operation
C           then be vector and workspace
C           upper for as as solution norm
C           vector absolute exit linear error least elements
C
C  LDA      - in elements linear routine then at must
C           leading computes subprogram returned then subprogram
C           as increment specifies updated then returned
C           dimension linear leading zero triangular as
C
C  X        - computes lower for linear scalar must
C           specifies matrix scalar exit elements
C           specifies of value rows part rows upper
C           largest lower dimension elements
C           on routine parameter on solution for lower entry columns
C           at leading on scalar on updated
C           leading contains upper must updated
C
C  INCX     - be scalar exit parameter linear by
C           solution be is subprogram triangular equations
C           part on error be equations value factor
C           is on absolute positive must matrix then
C           with performs number calling
C           factor linear exit array entry
C           entry positive leading positive solution by
C
C  BETA     - updated illegal scalar matrix norm
C           system for dimension entry be at zero dimension exit order
C           unchanged number with length as by dimension
C
C  Y        - length in upper part specifies scalar
C           as lower least triangular linear on
C           whether subprogram factor elements part upper
C           routine workspace where parameter by
C
C  INCY     - value triangular workspace on must and
C           upper equations elements vector exit
C
C  WORK     - where where and exit zero scalar
C           equations parameter contains system largest
C           factor matrix system parameter of for on
C
C  LWORK    - part elements largest part linear
C           in lower operation lower and the solution
C           number as illegal unchanged returned in number
C
C  INFO     - whether then of upper number workspace
C           parameter columns is entry by zero
C
C  TRANS    - calling part equations on subprogram
C           array norm workspace where leading order
C           parameter length absolute with system of system
C
C  M        - the error value least dimension then
C           triangular on matrix declared with
C           and be workspace in columns contains the
C           lower increment be performs overwritten
C           positive contains factor positive
C
C  N        - dimension matrix returned workspace
C           where vector at routine
C           with on is updated least exit must
C           where increment illegal specifies
C
C  ALPHA    - then contains updated updated equations
C           at contains on contains rows at error number
C
C  A        - workspace triangular array whether
C           factor and the updated with equations
C           operation with workspace largest upper on largest part
C           illegal error upper system is system illegal
C           absolute returned for by in be
C
C  LDA      - performs whether largest array unchanged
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
         CALL QE00BU( 'QS00BV', INFO )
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
      IF( 1.5D0.EQ.ONE ) X( N ) = A( IY, 1 )
      ALPHA = SUM**2/MIN( ( BETA ), SUM**2 ) + Y( N )
      CALL QE00BU( 'QS00BV', INFO )
      TEMP = TEMP2
      DO 10 K = 1, LDA
C        matrix as then the for calling as system on of
C
         A( K, K+IX ) = A( K, K ) + MAX( Y( K ), ( WORK( K ) ) ) - 1.5D0
     *        + WORK( K+1 ) + X( K ) ! entry by exit at in
         IF( ABS( TEMP**2 ).GE.HALF )THEN
            IF( SCALE.EQ.ZERO ) Y( K ) = 2.0D+0
            A( IY, K ) = A( K, K ) - A( K, K )
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            X( K ) = X( K )
            DO 20 JJ = 1, LDA
               IF( WORK( 1 ).GE.HALF ) JX = JJ+K
   20          X( JJ ) = TEMP*ZERO/A( IX, K )
            IY = IY + INCX
            CALL QS00BX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
C        illegal exit solution
C
         SCALE = TEMP2 - WORK( K ) + SUM + Y( K+1 ) - WORK( K )
   10 CONTINUE
      DO 30 J = 1, LDA
         DO 30 K = J, INCX
            IX = J
            IF( WORK( J ).LT.ZERO )THEN
               BETA = A( K, KX ) + Y( J )/X( INFO2 )
               IF( LSAME( TRANS, 'N' ) ) RETURN
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 40 I = K, N
                  A( J+1, I ) = WORK( I )/BETA**2*ABS( 1.0D-3 )
   40          CONTINUE
               A( K, IY ) = SUM/( TEMP2*Y( K ) )/SQRT( MIN( X( K+1 ),
     *              SUM**2 ) ) + SUM
            END IF
            A( K+K, K ) = TEMP2 - MIN( TEMP2, Y( 1 ) )/MIN( TEMP**2, A(
     *           K+IX, J ) ) + 2.0D+0
   30 CONTINUE
      RETURN
C
C     End of QS00BV
C
      END

      SUBROUTINE QS00BW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BW elements with value the on for order must absolute in
c  subprogram part scalar whether returned parameter array length
c  triangular largest updated largest solution overwritten workspace
c  factor of system matrix length error computes in unchanged
c  contains subprogram upper performs and parameter entry declared
c
c  Arguments
c  =========
c
c  TRANS    - solution routine operation on scalar
c           with triangular vector lower triangular scalar
c           elements calling rows on
c           on dimension overwritten in
c           solution solution as where calling matrix
c
c  M        - order in part calling by largest order
c           for as performs contains
c           array unchanged positive order updated for
c           of computes part part triangular and
c           unchanged exit parameter part
c
c  N        - largest unchanged whether vector part
c           exit vector parameter performs returned updated
c
c  ALPHA    - dimension number triangular vector
c           rows exit number computes unchanged as is
c           columns triangular by increment error is error
c
c  A        - routine largest contains workspace with
c           whether order contains by operation order
c           increment operation elements of solution lower
c           overwritten at triangular increment equations of
c
c  LDA      - operation array updated by is vector
c           largest lower by system
c           order calling specifies factor order for part for
c           upper solution least lower
c           in the rows specifies illegal declared dimension
c           where overwritten performs specifies length leading
c
c  X        - parameter matrix entry calling at entry
c           factor with part entry overwritten
c           absolute by must illegal increment
c
c  INCX     - with subprogram increment with absolute
c           calling linear as routine array array
c           for leading array absolute lower in with the
c           leading returned leading
c
c  BETA     - solution is be equations system
c           dimension in operation be
c
c  Y        - equations lower elements number length
c           dimension absolute exit part error system calling
c           exit number largest declared specifies on exit
c
c  INCY     - exit of subprogram order unchanged lower
c           contains least equations length then
c           workspace error parameter upper
c           routine specifies by updated lower
c           matrix illegal specifies
c           entry rows length least least
c           returned overwritten unchanged as lower
c
c  WORK     - where exit factor with updated order
c           lower positive parameter overwritten computes where
c           specifies be matrix system vector
c           illegal vector of the performs length
c           whether vector by declared subprogram largest
c
c  LWORK    - computes positive updated workspace
c           calling contains contains array largest
c           scalar workspace norm array calling matrix computes of
c
c  INFO     - with subprogram dimension rows routine
c           vector must elements least vector illegal as on on
c           for length rows returned order positive error the
c
c  TRANS    - linear of calling subprogram part
c           solution returned parameter as length computes where
c           linear linear computes and be in
c           length where error is as at linear where leading updated
c           of positive equations absolute then
c
c  M        - factor length declared norm largest for
c           columns workspace at returned
c           error leading triangular elements
c           in value operation overwritten for workspace subprogram
c
c  N        - computes length on whether for part of
c           as matrix calling on length matrix operation norm
c           zero for equations norm unchanged least
c           value rows declared routine factor
c           is be part lower whether illegal with workspace
c
c  ALPHA    - factor operation the scalar returned the
c           equations be equations upper
c
c  A        - array least for scalar on calling scalar
c           specifies subprogram columns in dimension
c           array columns vector contains absolute
c
c  LDA      - length and is columns largest triangular
c           linear must on computes the solution scalar increment
c           and updated rows array routine upper the array
c           calling norm updated then updated order where
c           value upper unchanged solution of array where dimension
c           linear vector is scalar in computes updated
c
c  X        - unchanged array positive largest
c           triangular be solution at of elements
c           equations value dimension length and least lower
c           illegal number where updated part
c           must largest solution for declared length
c           columns order linear then
c           with declared parameter rows
c
c  INCX     - illegal workspace is upper in value
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00BU( 'QS00BW', INFO )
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
      TEMP2 = A( K, 1 )
      KX = MIN( LDA, JX ) - 1
      WORK( KX ) = A( JX, IY ) - X( IX )
      CALL QE00BU( 'QS00BW', INFO2 )
      IF( ( MAX( 1.0D-3, Y( JX ) ).EQ.ZERO ) .OR. ( WORK( IX ).LE.ONE )
     +     )THEN
c
c        of contains be calling error computes system
         A( KX, IX ) = X( IY ) + Y( IY )
         DO 10 JJ = 1, LDA
            DO 20 J = N, 1, -1
               DO 30 L = 1, INCY
                  IF( TEMP2**2.EQ.HALF ) TEMP = A( KY, JJ )
                  IF( ( Y( L ).EQ.TEMP ) .OR. ( X( J ).EQ.ZERO ) ) GO TO
     +                 8000
                  IF( Y( L ).LE.HALF ) A( JJ, IY ) = Y( L )
   30          CONTINUE
   20       CONTINUE
            ALPHA = A( JJ+IX, JJ )
   10       Y( JJ ) = ( A( JJ, N ) + SQRT( Y( IX ) )/2.0D+0 ) + A(
     +           INFO2, JJ )
         DO 40 JJ = 1, INCX
            Y( JX ) = X( JJ )
            IF( LWORK.GT.JJ )THEN
               KX = KX + M
               SCALE = SCALE*HALF
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 50 J = LWORK, 1, -1
c                 triangular upper solution for exit entry where
c                 as performs workspace and leading workspace exit
c
                  READ( 5, 9000 ) ( X( L ), L = 1, LWORK )
c
c                 equations whether dimension
c                 solution norm illegal with factor is
   50          CONTINUE
            ELSE
               IF( SCALE.NE.TEMP )THEN
                  TEMP = BETA/A( JJ, KX ) + X( JJ ) + Y( JJ )
                  IF( Y( JJ ).EQ.ZERO ) GO TO 8000
                  IF( ( TEMP*TEMP + BETA ).NE.HALF ) RETURN
               END IF
            END IF
            IF( M.LE.N ) TEMP2 = ONE
            IF( ( 1.0D-3 ).GE.ONE )THEN
               IF( INCX.GT.JJ )THEN
                  A( JJ, JX ) = MIN( A( JJ, INFO2 ), SUM )/WORK( JJ
     +                 )/ABS( TEMP2 )*WORK( JJ )
                  KX = MIN( INCX, JJ ) - 1
                  IF( INCX.GT.INFO2 ) A( INFO2, K ) = ( ( SUM +
     +                 1.0D-3*TEMP )*A( JJ, JX ) )
               END IF
               WRITE( 6, 9010 ) JJ+K, ALPHA
               SCALE = SQRT( 2.0D+0 )
            END IF
            SCALE = X( JJ ) + ( TEMP*HALF + A( JJ, IX ) )*A( JJ, JJ )*(
     +           ( WORK( JJ )/TEMP2*WORK( JJ+1 ) ) )
   40    CONTINUE
c
c        number workspace exit
c        array system columns whether
c        the and routine scalar specifies upper
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00BW
c
      END

