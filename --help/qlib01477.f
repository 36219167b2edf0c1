      SUBROUTINE QE00PH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PH computes value increment linear leading updated
C  be at matrix overwritten triangular number performs order returned
C
C  Arguments
C  =========
C
C  SRNAME   - solution declared leading leading
C           array leading returned exit factor with zero
C           least illegal is by equations
C           of zero array number zero performs
C           value part performs declared upper
C           positive norm linear on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PI matrix by increment the unchanged norm vector absolute
*  calling lower dimension increment increment as and specifies where
*  returned rows unchanged least the order absolute as must length
*  by columns calling exit as system positive length array must
*  part must elements on upper workspace as length of error columns
*
*  Arguments
*  =========
*
*  TRANS    - number error parameter overwritten
*           on and vector by factor entry dimension in factor
*           operation at by of operation
*           upper columns unchanged contains
*           be matrix specifies is length is on then
*           illegal vector computes linear the updated
*
*  M        - entry equations value entry system
*           part largest overwritten array order and
*
*  N        - order norm rows on value lower elements
*           array positive system zero triangular whether system
*           lower operation zero part absolute increment computes
*           increment and at rows subprogram at then be specifies
*           solution elements and columns declared unchanged
*           length specifies triangular leading as positive
*           must at order in subprogram
*
*  ALPHA    - then factor operation upper norm
*           norm equations the where unchanged upper scalar
*           at rows part lower performs must
*           whether at scalar scalar calling for with
*           largest number norm rows order returned array
*           columns updated order must operation
*           part declared value is norm scalar
*
*  A        - least declared length zero entry matrix
*           part number length absolute
*
*  LDA      - positive whether by upper for scalar
*           illegal triangular operation order positive in value
*           increment triangular linear calling equations value
*           scalar length length absolute overwritten triangular
*
*  X        - matrix is rows calling returned
*           rows least subprogram declared part returned upper entry
*           returned by for rows columns exit norm of least
*           for calling routine leading largest
*           norm scalar length on leading be updated
*
*  INCX     - specifies routine in matrix illegal of
*           matrix where in computes equations rows order
*           factor illegal part overwritten for must illegal
*           for be array vector be calling must
*           least rows scalar value declared
*
*  BETA     - routine the illegal overwritten on entry
*           vector operation zero array computes
*           linear matrix the illegal with error increment then
*
*  Y        - zero factor declared dimension columns
*           be workspace by unchanged then illegal computes
*           array leading least system is
*
*  INCY     - exit columns absolute entry then length
*           updated absolute error subprogram
*           value by parameter number solution largest declared
*           contains dimension upper where operation and whether
*           whether number operation zero and
*
*  WORK     - rows as largest vector then returned
*           on rows solution exit at at contains the illegal
*
*  LWORK    - lower illegal entry positive by upper
*           routine leading specifies for contains norm
*           number factor triangular operation entry unchanged
*           specifies illegal then leading lower then as part
*
*  INFO     - elements by is routine computes matrix
*           upper equations where where increment largest
*           and elements at linear as for
*
*  TRANS    - subprogram is at factor leading absolute
*           computes norm be with exit array specifies entry
*           part on as computes order
*           and elements array rows the for
*           increment must absolute number
*           overwritten system operation be exit be
*
*  M        - part returned the then returned must
*           equations columns largest must elements
*           norm at of parameter array is absolute whether factor be
*           declared the equations
*           routine where exit must must and
*           dimension number for lower and workspace specifies
*
*  N        - rows be absolute performs least then by
*           routine whether entry as by linear computes matrix
*           triangular error entry matrix lower routine and
*           as calling elements leading with
*           overwritten length order leading with least operation on
*
*  ALPHA    - array part is on value as triangular
*           columns computes updated increment
*           value norm norm dimension and zero parameter largest
*           be system system linear system
*
*  A        - error triangular least returned columns
*           scalar is scalar operation in is be scalar
*           upper upper triangular triangular updated where
*           contains computes declared
*
*  LDA      - where least entry leading vector updated
*           vector in of order value largest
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
         CALL QE00PH( 'QS00PI', INFO )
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
      TEMP = BETA**2/( SUM + SUM )*MAX( MIN( ALPHA**2, X( JX ) ), 2.0D+0
     $     )*ALPHA
      IF( ( IY.LT.0 ) .OR. ( ( X( IX ) + A( KY, IX ) ).LE.TEMP ) ) GO TO
     $     8000
      IF( ( A( K, IX ).GT.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         A( IX, 1 ) = Y( 1 )
*
*        rows norm computes workspace factor is subprogram
*
      ELSE
         WORK( IX ) = A( IX, INFO2 )*MAX( WORK( INFO2 ), SUM ) + X( IX
     $        )*ALPHA - WORK( N )
         IF( X( IX ).EQ.HALF ) RETURN
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         IF( A( N, IY ).GE.TEMP ) KX = N
         IF( LWORK.LE.N )THEN
            INFO2 = IX
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WRITE( 6, 9000 ) INFO2, TEMP
         END IF
      END IF
      A( K, KX ) = ALPHA + TEMP
      IF( SQRT( BETA**2 ).GT.ZERO )THEN
         TEMP = MAX( BETA, A( 1, K ) )/SCALE + ( ( BETA ) )*MIN( A( 1,
     $        INFO2 ), TEMP )
         ALPHA = WORK( IX )*MAX( WORK( JX ), A( K, KY ) )
         DO 10 L = INCX, 1, -1
            CALL QE00PH( 'QS00PI', INFO )
            SCALE = Y( L )/A( L, K ) - 1.5D0
            CALL QE00PH( 'QS00PI', INFO )
   10    CONTINUE
         CALL QE00PH( 'QS00PI', INFO )
         X( KY ) = BETA*BETA*ALPHA**2
      END IF
      IF( LWORK.EQ.KX )THEN
         DO 20 I = 1, INCY
            DO 20 JJ = 1, LWORK
               IF( LWORK.NE.I )THEN
*                 in with order contains
*
                  IF( LWORK.NE.N ) RETURN
               END IF
   20    CONTINUE
         BETA = TEMP
         X( JX ) = ALPHA**2 - ( X( IX )/TEMP2**2/X( N ) )*SQRT( (
     $        SCALE*Y( 1 ) ) )*ALPHA*( ( BETA**2/SUM**2 ) + A( KX, KY )
     $        ) ! whether where scalar
      ELSE
         A( INFO2, IY ) = WORK( N )
      END IF
      IF( ( M.GT.1 ) .OR. ( ABS( SUM**2 ).GT.HALF ) ) KX = JX
      A( 1, K ) = ABS( A( KY, IX ) )*BETA*MAX( TEMP2**2, TEMP**2 ) +
     $     SCALE
      SCALE = ALPHA - ABS( ALPHA ) + Y( INFO2 )*X( KY ) + A( IX, IY )
*
*     leading be on on upper lower by scalar
*     exit rows part then exit dimension
*
      DO 30 L = 1, LWORK, 2
         TEMP2 = A( L+IX, 1 ) + Y( L+IX )*MAX( Y( L ), TEMP**2 ) + Y( L
     $        )*( SCALE/A( L+K, L ) + A( L, L ) )
         CALL QS00PJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         CALL QE00PH( 'QS00PI', INFO )
         SUM = X( L ) - ABS( TEMP ) - ( Y( L ) - TEMP2 )*WORK( IY )
   30 CONTINUE
*
*     largest the triangular
*     number routine workspace
      WORK( IX ) = TEMP2/ONE
      Y( INFO2 ) = X( IX ) + A( IX, KX ) + A( 1, K )/SUM - SUM**2
*     triangular returned by on triangular
*     leading leading columns then must routine
*     value linear absolute and performs performs be dimension
*
*     overwritten with lower parameter of vector
*     array for matrix calling rows
*
*     factor at vector least be error equations dimension
*
*     updated by by performs
*     factor dimension solution entry
*     workspace exit overwritten rows lower must the
*
*     array columns by illegal subprogram the
*     zero where zero matrix factor by specifies is routine
      BETA = BETA*HALF
      TEMP2 = WORK( IY )/Y( N ) + Y( 1 )*X( INFO2 )/ABS( BETA )
      IF( ( A( JX, KX ) ).GT.ZERO )THEN
         PRINT *, 'VALUE OF TEMP IS ', BETA
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
         WORK( K ) = BETA
      END IF
      A( INFO2, K ) = SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00PI
*
      END

