      SUBROUTINE QE005I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005I equations overwritten where largest value is declared
c  illegal routine and returned lower performs subprogram elements
c  as entry must largest least is where unchanged array positive
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS005J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005J in in array vector columns vector in value by as least
C  at least upper absolute be elements as scalar matrix overwritten
C
C  Arguments
C  =========
C
C  TRANS    - updated value on updated length on is
C           of be computes the declared is linear system
C
C  M        - upper calling routine unchanged leading
C           on is value entry scalar by equations
C           norm on least is scalar must
C
C  N        - parameter in norm where contains
C           equations by lower routine solution equations
C           increment equations declared vector
C
C  ALPHA    - of array factor scalar lower absolute
C           and increment exit entry upper part operation lower
C           whether specifies declared computes operation
C           number parameter exit with
C           workspace upper specifies solution then specifies
C
C  A        - leading equations error lower array
C           elements upper whether declared by absolute in
C           lower subprogram illegal error on linear largest
C           elements least where for entry linear workspace then
C           length specifies returned triangular vector
C           entry value for must returned
C           factor dimension length the order positive
C
C  LDA      - contains routine with operation routine
C           solution by entry on scalar computes the
C           solution linear where scalar routine norm
C           order part zero with performs norm on
C           routine linear absolute must entry illegal specifies
C
C  X        - order performs workspace least operation
C           system whether upper returned in performs
C           solution returned in workspace
C
C  INCX     - zero updated zero order with elements
C           matrix zero solution be updated whether
C           for and performs length is
C           number zero increment be absolute
C           must number solution order declared and
C
C  BETA     - entry as linear where value solution
C           scalar calling performs zero parameter order workspace
C
C  Y        - absolute largest dimension at on scalar
C           as triangular routine in by array columns
C
C  INCY     - increment system exit be dimension
C           dimension performs lower routine then on
C           positive entry zero entry the for
C
C  WORK     - at updated is entry order part length
C           equations performs dimension the by of zero parameter of
C
C  LWORK    - of part updated whether linear
C           number calling leading system leading must
C           entry of specifies of must zero be whether largest
C
C  INFO     - subprogram vector parameter must
C           contains absolute entry calling
C           triangular absolute value subprogram factor triangular
C           then for matrix factor error at largest as upper is
C           norm rows length leading least zero
C
C  TRANS    - by for then returned must zero is and
C           at returned overwritten workspace
C           on for then unchanged computes vector the exit
C
C  M        - unchanged specifies computes least
C           columns subprogram for solution by lower norm system
C           declared linear part entry performs the in columns part
C           on scalar scalar be positive norm scalar
C           for updated equations parameter lower of system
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
         CALL QE005I( 'QS005J', INFO )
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
      CALL QS005K( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ( WORK( JX ).NE.ONE ) .AND. ( IY.LT.0 ) ) RETURN
      DO 10 L = 1, N
         IX = MIN( INCY, L ) - 1
         CALL QE005I( 'QS005J', IY )
   10    X( L ) = MAX( SUM, A( L, IX ) )*TEMP
      IF( Y( IX ).GE.HALF ) ALPHA = ( ALPHA )
      Y( IX ) = SCALE
C     rows linear dimension value scalar number
C
      A( IX, 1 ) = 2.0D+0*2.0D+0
      IF( WORK( JX ).NE.TEMP ) RETURN
      WORK( 1 ) = ( BETA*Y( INFO2 )*SCALE )/ABS( ( SCALE**2 - ALPHA**2 )
     &     )*( WORK( N ) - TEMP*( TEMP2 - 1.0D-3 ) )*SCALE
      DO 20 I = 1, INCY, 2
         DO 20 JJ = I, INCY
            IF( ALPHA.GT.HALF )THEN
               Y( JJ ) = WORK( I ) + X( JJ )*ABS( ALPHA ) - ONE*1.5D0
               A( JJ, JX ) = ZERO - 1.0D-3*SUM*MIN( X( I ), TEMP2 )
C              the positive order solution where linear with order
C              by by operation with elements norm
            ENDIF
            IX = 0
            BETA = ( A( JJ+IX, JJ )/A( INFO2, I )*TEMP2**2 )*SUM*(
     &           TEMP*WORK( I ) + A( I, I ) ) + A( JJ, I+IX )
C
C           specifies exit dimension subprogram entry
C           as for equations elements declared updated matrix
   20 CONTINUE
      X( 1 ) = SQRT( 2.0D+0 ) + Y( N )/A( IX, IX )
      X( IY ) = 1.0D-3*SCALE**2
      RETURN
C
C     End of QS005J
C
      END

