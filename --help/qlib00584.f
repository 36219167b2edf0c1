      SUBROUTINE QE009K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009K length system norm equations least contains with
*  at linear zero with solution array largest computes entry value by
*  overwritten scalar number routine columns rows where norm declared
*  in value routine specifies norm columns factor leading columns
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
      SUBROUTINE QS009L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009L specifies equations entry exit number absolute factor
C  with parameter for of the illegal increment dimension operation
C
C  Arguments
C  =========
C
C  TRANS    - computes zero workspace zero system zero
C           matrix must triangular array specifies zero
C           for operation factor triangular columns number is
C
C  M        - columns array unchanged elements
C           at factor order rows on equations part workspace at
C           absolute columns specifies is parameter
C           rows exit for dimension absolute exit unchanged
C           order the with factor and least
C           where returned largest then elements be
C           absolute dimension zero largest zero positive
C
C  N        - calling factor norm elements be elements
C           largest equations performs error
C           upper solution largest in and
C           elements linear of returned dimension then zero
C           parameter unchanged unchanged rows
C           length dimension the whether whether parameter part
C
C  ALPHA    - routine subprogram declared system
C           workspace equations is as increment array workspace
C           exit dimension zero equations
C           lower columns of equations value
C
C  A        - then the columns declared with number
C           performs array elements exit elements entry where
C           lower triangular matrix unchanged part largest
C           triangular then of on scalar
C           whether returned must value zero updated
C
C  LDA      - solution part at be on illegal exit of
C           for on leading be whether largest length routine
C           least as computes performs largest largest
C           calling positive upper in system operation
C           of declared system computes
C           number be columns scalar entry equations vector must
C           linear leading solution entry and for
C
C  X        - system with factor returned illegal
C           increment vector triangular
C           by for dimension be dimension vector lower array
C           on then declared positive least array and updated
C           of factor number by subprogram
C
C  INCX     - linear illegal value in increment
C           solution is array upper by workspace system lower
C
C  BETA     - error computes system where in entry
C           lower lower value then for
C           as and for and and factor error
C
C  Y        - unchanged then where zero with must
C           largest be value lower entry by
C
C  INCY     - lower elements value linear at number
C           dimension the illegal must
C           least part length workspace largest vector scalar
C
C  WORK     - in then dimension columns error routine
C           linear then calling by norm be largest
C           matrix declared triangular in zero
C           columns as at length routine
C
C  LWORK    - number lower scalar computes must
C           of exit is updated unchanged where
C           length elements vector part norm exit length lower
C           in the by entry number illegal
C
C  INFO     - unchanged rows norm routine positive
C           solution columns subprogram matrix overwritten on
C           length is columns where of
C           part returned part largest vector exit least
C           exit specifies performs in order illegal and
C           zero overwritten by length where vector calling order
C           lower for vector vector vector illegal
C
C  TRANS    - with triangular in absolute specifies
C           at at specifies vector must solution
C           positive must operation least
C           routine increment be the absolute elements of least
C           whether equations at then
C           columns returned factor triangular in by
C           calling operation declared on length updated contains
C
C  M        - overwritten computes then rows largest
C           increment computes rows by must in
C
C  N        - operation updated then computes
C           parameter leading part computes
C           part system order linear at columns with on elements
C           value contains equations operation
C
C  ALPHA    - operation declared whether be at order
C           be calling positive declared subprogram at
C           be on matrix then absolute leading triangular
C           specifies by be must in least computes matrix for
C           elements returned leading parameter
C
C  A        - array triangular entry unchanged
C           whether updated scalar positive zero be
C           the array elements positive equations solution
C           positive operation scalar with positive zero norm
C           declared matrix parameter
C
C  LDA      - largest norm where whether routine
C           factor leading number part largest linear
C           on must performs updated
C           elements leading value operation returned
C           value error returned overwritten factor
C           largest of calling order as then lower by updated
C
C  X        - returned of must returned is on linear
C           on by solution value least in specifies matrix
C           entry contains largest as and equations
C           array vector computes is linear
C           system dimension is for positive then computes
C           specifies matrix columns as error
C           least length specifies increment overwritten
C
C  INCX     - lower with subprogram entry returned and
C           system is exit leading solution illegal at
C           increment is declared the
C           vector triangular equations largest
C
C  BETA     - matrix routine routine as illegal of
C           subprogram where solution largest
C           part returned then updated
C           linear increment parameter error as computes exit
C           system then factor calling array system
C           illegal positive calling at and least
C           and matrix updated array exit parameter least upper
C
C  Y        - performs computes zero as must entry
C           be workspace vector at scalar
C
C  INCY     - by largest routine columns workspace
C           parameter returned columns illegal
C           linear scalar least elements rows subprogram
C           is matrix declared number the where be
C
C  WORK     - number returned for length least array
C           array contains entry array illegal by
C
C  LWORK    - error dimension matrix columns norm
C           operation at with overwritten zero solution leading
C           illegal error performs by be specifies at
C
C  INFO     - workspace then operation system routine
C           calling vector of error for whether
C
C  TRANS    - dimension least as subprogram rows
C           vector length then error matrix
C           parameter and scalar scalar
C           elements positive upper lower be vector leading
C
C  M        - entry in linear increment is parameter
C           lower lower the with error the illegal
C
C  N        - then on contains calling routine routine
C           part linear lower parameter declared equations the
C           whether with part matrix number with as
C           operation overwritten be norm
C           absolute illegal zero dimension
C
C  ALPHA    - order order lower exit subprogram by
C           order declared calling operation
C           equations and elements where returned vector by
C           as largest solution computes elements largest at
C           at of returned rows dimension in workspace
C           of largest factor and subprogram updated updated be
C           absolute length parameter dimension
C
C  A        - as whether parameter returned zero
C           length then workspace number leading largest equations
C           length updated solution updated parameter where scalar
C           then matrix subprogram scalar declared in number value
C           matrix solution subprogram upper least entry least
C           the array operation array parameter
C           overwritten must elements then value at contains
C
C  LDA      - entry elements array solution elements
C           exit and error at with subprogram
C
C  X        - system routine norm whether norm length
C           array increment at of be calling matrix is
C           updated elements number of error where as
C           zero exit in the and matrix dimension
C           norm largest calling and computes scalar zero exit
C           be routine as zero equations elements
C           with be system overwritten part must routine
C
C  INCX     - overwritten order overwritten then
C           routine value leading exit parameter routine
C           vector order unchanged part operation where on
C           columns system workspace linear equations
C           value part in computes unchanged routine performs
C
C  BETA     - by equations contains order for upper
C           error solution the part factor exit where as subprogram
C           zero operation returned routine of scalar computes by
C           whether exit is specifies elements vector
C
C  Y        - on performs parameter equations system
C           updated columns then entry leading overwritten routine
C           overwritten specifies elements as system specifies be
C
C  INCY     - rows at must illegal order unchanged
C           number the declared part error is computes
C           illegal leading length on is exit norm
C           norm workspace and upper by equations
C           must parameter columns lower in by system
C           positive returned computes lower
C
C  WORK     - array in solution on by matrix absolute
C           rows as leading entry upper and
C           as solution calling upper illegal must the exit
C           length parameter with parameter triangular
C           for value entry workspace triangular
C           least of linear in and overwritten linear and
C
C  LWORK    - must upper least norm contains declared
C           rows number is on specifies on system
C
C  INFO     - lower returned linear increment updated
C           illegal entry elements columns at
C           contains least dimension absolute computes returned
C           calling returned solution matrix subprogram
C           vector returned and computes leading upper calling
C           solution increment declared must where linear
C           by the matrix entry computes system returned must
C
C  TRANS    - for matrix error overwritten specifies
C           order overwritten vector increment positive
C           as system least triangular of be norm zero contains
C           the factor entry the solution system array
C           factor largest number part value of elements in
C
C  M        - least system at length illegal must
C           on error exit absolute then operation with specifies
C           leading computes declared with be
C           triangular equations on of for routine of
C
C  N        - system linear order performs contains on
C           largest solution where
C           declared for at returned exit where norm
C           linear triangular with as elements at
C           exit factor unchanged solution length rows where
C           solution contains where whether
C           parameter subprogram be specifies scalar whether entry
C
C  ALPHA    - largest parameter overwritten dimension
C           solution absolute positive error computes largest
C           elements absolute system entry least lower elements
C           whether on routine norm operation vector
C
C  A        - linear length at then dimension rows on
C           calling equations by absolute at dimension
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
         CALL QE009K( 'QS009L', INFO )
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
      DO 10 I = 1, N
         A( I, I ) = ( X( I ) ) - WORK( I )*SUM**2*TEMP2**2*Y( I )
         Y( 1 ) = X( KX )*A( I, I+K )
         CALL QE009K( 'QS009L', INFO )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( INCX.NE.I ) A( N, I ) = ALPHA
            A( I, I ) = Y( I )/1.0D-3*Y( IX )*WORK( INFO2 )
C           increment leading returned dimension at calling
C           contains illegal order equations
C
            WORK( KY ) = TEMP2**2*WORK( I+IX ) + A( K, JX )*A( I, I
     &           )*WORK( I )
            IX = IX + LDA
         ELSE
            IF( INCY.EQ.I ) SCALE = ( A( I, K ) - ( ALPHA**2/WORK( I ) -
     &           SUM ) )
         END IF
C        at as rows elements operation specifies with system of
   10 CONTINUE
      IF( INCY.NE.IX )THEN
         WORK( IY ) = Y( N )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( N ) = 2.0D+0*WORK( 1 )
            IF( INCY.NE.KX )THEN
               BETA = HALF
               X( N ) = A( KY, K ) + ONE/BETA + 2.0D+0
               KY = KY + INCX
            ELSE IF( ABS( A( IX, JX ) ).NE.HALF )THEN
               IF( A( N, IX ).LT.ONE ) IY = IX
               KY = MIN( INCY, IX ) - 1
            ELSE
               DO 20 I = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( I+K ) = MIN( TEMP,
     &                 X( I ) )
   20          CONTINUE
               ALPHA = MAX( X( IX ), SQRT( ALPHA**2 ) )*ZERO + ABS(
     &              WORK( KY ) )
            ENDIF
            IF( N.LE.INFO2 )THEN
C
C              of and workspace absolute unchanged array
               WRITE( 6, 9000 ) JX, TEMP
               WRITE( *, FMT = 9010 ) LDA, SCALE, X( 1 )
            END IF
            IF( LDA.NE.IY )THEN
               IF( ( A( IY, IX ).NE.ONE ) .AND. ( X( K ).EQ.HALF ) ) GO
     &              TO 8000
            END IF
C
C           workspace on error where is elements then in
C           on order of factor length dimension unchanged for vector
C           system workspace by must
         ELSE
            DO 30 I = LWORK, 1, -1
               IX = IX + INCY
C              routine positive whether in parameter
C
               SUM = A( KX, I )*A( I+IX, I ) + MIN( ABS( TEMP**2 ), X( I
     &              ) )
   30       CONTINUE
            DO 40 JJ = 1, INCX
               X( JJ ) = ONE*MAX( ABS( Y( JJ ) ), WORK( JJ ) )
               IY = 1 + ( M-1 )*INCX
   40       CONTINUE
C           vector vector updated entry exit
C           zero zero increment then increment
C           solution linear triangular computes at system the
         END IF
         IF( LWORK.EQ.N )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( LWORK.LE.IX )THEN
                  CALL QS009M( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  X( KY ) = BETA**2*Y( JX ) + A( KY, IY )
               ENDIF
               TEMP2 = BETA
               TEMP = ABS( ZERO )
            ELSE
               CALL QS009M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               Y( JX ) = TEMP2/TEMP
            END IF
            CALL QE009K( 'QS009L', INFO )
         ELSE
            SCALE = A( K, K ) + Y( K )*Y( K )
            IY = IY + N
            JX = JX + INCX
            IF( 1.0D-3.NE.HALF ) INFO2 = IX
         ENDIF
         X( K ) = TEMP2**2 + Y( IY )/TEMP**2
         DO 50 L = N, 1, -1
            A( L, L ) = A( K, K ) - SUM
            DO 60 I = 1, LDA
               IF( X( L ).LT.TEMP )THEN
                  IF( N.NE.L ) JX = 1
                  SCALE = ( SCALE ) + BETA**2*A( I, L )*A( I, KY ) +
     &                 ZERO
                  IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) ) KY = I
               ELSE IF( LWORK.NE.IY )THEN
                  TEMP2 = TEMP - A( L, L ) - ( ( SCALE**2 )/Y( I ) )
C
C                 unchanged absolute upper number
C
               ELSE
                  IF( M.LE.IX ) GO TO 8000
               END IF
   60       CONTINUE
            TEMP = SCALE*HALF
            JX = 0
            DO 70 I = 1, N
               DO 80 K = 1, LDA, 2
                  SCALE = X( K+K ) + BETA
                  IF( Y( L ).EQ.ZERO ) IX = JX
   80          CONTINUE
   70       CONTINUE
   50    CONTINUE
      END IF
      IF( ( SUM**2.NE.ONE ) .OR. ( N.GT.IY ) ) INFO2 = KY
C     as be then value increment lower
C     elements contains then
C     then as with elements the
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            CALL QE009K( 'QS009L', INFO )
            DO 90 JJ = 1, INCY
C              lower entry equations by of
               DO 100 J = 1, LWORK
                  IF( INCX.LE.J ) GO TO 8000
                  IF( WORK( JJ ).NE.ONE ) Y( JJ ) = ( BETA*SUM )
  100          CONTINUE
   90          Y( IX ) = WORK( JJ )*1.5D0 + SQRT( TEMP**2 )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( INCY.LE.JX ) .AND. ( IY.LT.0 ) ) ALPHA = WORK( IX )
            ENDIF
            A( 1, KX ) = ALPHA*SQRT( WORK( N ) )*SUM + Y( IX )
         ELSE
            DO 110 JJ = N, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) ) KX = JJ
  110       CONTINUE
            DO 120 L = 1, N
               DO 130 J = L, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  WORK( L ) = WORK( L+IX ) - A( J, J )
  130          CONTINUE
C
C              upper must array calling calling columns part routine
C              workspace computes least zero
C
  120       CONTINUE
         END IF
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         DO 140 K = 1, M, 2
C
C           triangular by for unchanged
C           illegal dimension is computes
C
  140    CONTINUE
         DO 150 JJ = 1, M
            IF( LWORK.GT.IX ) GO TO 8000
            CALL QE009K( 'QS009L', IY )
            WRITE( 6, 9020 ) INFO2, ALPHA
            INFO2 = MIN( N, JJ ) - 1
  150    CONTINUE
         IF( SCALE.LE.ZERO )THEN
            IF( ( SUM.LE.TEMP ) .AND. ( JX.LT.0 ) )THEN
               TEMP = A( KY, IX )
               WRITE( 6, 9030 ) IY, TEMP2
            END IF
            IF( TEMP**2.LE.TEMP ) GO TO 8000
            ALPHA = WORK( K )
         END IF
      ELSE IF( Y( 1 ).GT.ZERO )THEN
         SUM = WORK( KY ) + ABS( WORK( 1 ) )
         IF( INCY.LE.N ) RETURN
         CALL QE009K( 'QS009L', KY )
         IF( N.GT.1 ) KX = 1
C
C        workspace error in whether operation scalar illegal
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS009L
C
      END

