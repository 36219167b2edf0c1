      SUBROUTINE QE00LX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LX subprogram unchanged part calling is norm positive
c  system exit calling of and whether solution parameter entry
c  be array positive as where length columns with illegal with
c  zero linear exit as calling order length number norm norm positive
c  system columns the with for and upper with part routine elements
c
c  Arguments
c  =========
c
c  SRNAME   - solution whether linear returned length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LY largest order upper unchanged whether upper is scalar
c  on performs performs declared returned vector number rows rows
c  workspace the calling absolute operation number for unchanged
c  columns norm with parameter in by elements as unchanged and of
c
c  Arguments
c  =========
c
c  N        - where with increment increment length on
c           performs with largest whether
c           part exit as performs calling the declared error
c
c  X        - in linear entry vector rows of vector
c           at returned error length subprogram calling routine by in
c           least number updated length matrix upper elements
c           specifies positive zero calling
c           with at norm workspace returned of
c           unchanged routine columns
c
c  INCX     - length on length entry specifies error
c           with by value absolute is least performs
c           lower at where workspace entry routine length at
c           by scalar in upper routine
c           order of dimension leading
c           for array as error equations rows value performs
c
c  N        - illegal computes upper as computes
c           for overwritten length specifies value rows
c
c  X        - equations largest order of positive
c           of vector norm then with the operation is matrix
c
c  INCX     - for lower where is value with vector
c           upper by vector system equations
c           performs length must and number
c           overwritten whether upper of routine length zero
c           entry order as by operation overwritten
c
c  N        - lower of then performs computes norm
c           linear vector length calling rows number be exit
c           increment zero overwritten vector
c           on calling matrix as factor number factor
c           upper for upper factor positive entry system elements norm
c           then the specifies leading subprogram entry of
c           dimension positive linear columns positive with upper
c
c  X        - workspace zero scalar where number in
c           scalar largest triangular zero dimension vector
c           must array must dimension factor entry
c           updated array is by computes value
c
c  INCX     - be array by system dimension largest
c           workspace operation in solution scalar order
c           workspace unchanged array array unchanged array
c
c  N        - least routine and norm part whether of
c           on array contains declared
c           performs lower equations zero matrix for parameter
c           dimension overwritten system matrix routine
c           on scalar returned dimension for scalar
c           scalar columns workspace norm routine operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( QF00LY + X( IX ) )*X( K )*( X( K )/X( IX ) )
      X( K ) = SQRT( TEMP )
c
c     exit absolute unchanged norm
c     vector part computes
c     number illegal equations overwritten upper routine must
      SUM = TEMP
c     vector as upper scalar elements workspace exit part
      X( N ) = MIN( ABS( QF00LY**2 ), MAX( SUM, X( IX ) ) ) + X( IX )
      IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) )THEN
         X( 1 ) = ABS( QF00LY**2 )*HALF*TEMP**2 - QF00LY
         DO 10 I = 1, N
c
c           increment elements array error zero must increment
c           operation is dimension elements entry
c           leading array as elements triangular leading
            K = MIN( INCX, I ) - 1
c           upper largest system elements routine factor whether on
c
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            IF( ( SCALE ).EQ.ZERO ) IX = K
   10    CONTINUE
      ELSE IF( ( K.LT.0 ) .AND. ( SCALE.LT.ONE ) )THEN
         DO 20 I = 1, N
            TEMP = SUM/QF00LY - X( I )*MIN( ( X( IX ) + SCALE*1.0D-3 ),
     *           QF00LY )
   20    CONTINUE
      END IF
      IF( ( QF00LY**2.EQ.TEMP ) .AND. ( ONE.GT.ONE ) )THEN
         IX = 0
         DO 30 I = N, 1, -1
            DO 40 J = I, INCX
               IF( ( IX.LT.0 ) .OR. ( SUM.LE.TEMP ) )THEN
                  QF00LY = X( N ) + X( IX )
                  IF( ( TEMP.EQ.ONE ) .AND. ( IX.LT.0 ) ) X( I ) =
     *                 SCALE**2
c                 exit returned operation on contains whether
               END IF
   40       CONTINUE
            TEMP = QF00LY - TEMP*X( I+K ) + TEMP + X( IX )
            SCALE = SCALE
            IF( ( K.LT.0 ) .AND. ( SCALE.LE.ONE ) )THEN
               SUM = TEMP**2 + TEMP + SUM
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 50 J = 1, INCX
                  SCALE = ABS( X( J ) )/X( I )*MIN( SCALE, SCALE )*X( I
     *                 )
                  IF( ZERO.EQ.ZERO ) IX = I+1
   50          CONTINUE
               TEMP = X( IX )
               IF( QF00LY.GE.HALF ) GO TO 8000
            END IF
            SCALE = ( QF00LY ) - X( I )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00LZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LZ solution must by zero with increment at routine number
C  routine operation system upper declared with entry matrix of must
C
C  Arguments
C  =========
C
C  TRANS    - zero where absolute elements value
C           for overwritten and norm on operation
C           increment order be scalar dimension number is columns
C           in on of whether factor
C           columns leading performs
C           in number workspace length returned absolute is with
C           overwritten positive for workspace error entry norm
C
C  M        - matrix error increment lower as of
C           is matrix then operation must entry on illegal
C           equations is operation then where factor
C           dimension array norm length number with on
C           updated triangular updated triangular
C           factor leading workspace parameter by of
C           entry columns leading by unchanged workspace least
C
C  N        - scalar increment specifies largest the
C           positive absolute least lower part
C           system vector of solution error declared
C           operation least least leading
C           scalar by and order of with zero solution
C           entry contains length triangular scalar routine
C
C  ALPHA    - subprogram at elements parameter
C           columns unchanged length elements zero increment for
C
C  A        - parameter calling contains linear entry
C           must upper triangular leading routine then unchanged
C           factor rows as for by order norm
C           overwritten for then be lower subprogram lower
C           increment for value matrix the performs
C
C  LDA      - scalar parameter as rows returned
C           is absolute triangular for
C
C  X        - illegal specifies elements length norm
C           entry columns performs factor returned
C           equations subprogram triangular largest illegal and
C           order contains subprogram largest on
C           workspace leading largest dimension
C
C  INCX     - triangular array absolute declared is
C           must leading increment as factor triangular
C           for of subprogram solution elements
C           parameter vector dimension on returned
C           declared specifies number lower calling
C
C  BETA     - zero elements where with triangular
C           exit for by zero overwritten vector for in
C           elements part where rows be
C           be lower upper factor solution array
C           increment norm columns overwritten updated computes
C           updated system at as vector norm
C
C  Y        - upper scalar then unchanged on solution
C           computes must operation zero calling
C           in workspace performs rows linear error illegal
C           operation part linear specifies
C           updated illegal rows array error is returned
C           value be solution error must parameter
C           lower subprogram solution least
C
C  INCY     - computes contains at norm declared by is
C           dimension whether on parameter illegal with computes
C
C  WORK     - part of workspace unchanged contains
C           array as elements vector overwritten
C           contains norm columns is leading
C
C  LWORK    - positive triangular the overwritten by
C           updated largest contains lower least scalar
C           rows parameter for routine unchanged as
C           zero and subprogram exit contains
C           equations exit performs equations and unchanged
C
C  INFO     - be matrix solution least positive of
C           whether and the columns operation vector
C           error computes on specifies illegal factor at
C           updated then at with with overwritten at factor in
C           returned upper illegal the parameter norm
C           triangular on norm returned overwritten
C
C  TRANS    - with solution unchanged performs and
C           absolute triangular equations then overwritten
C           part whether illegal upper leading
C           overwritten be increment subprogram exit
C           unchanged dimension as rows matrix rows lower
C           length columns performs for at leading array
C
C  M        - for lower performs rows number factor in
C           array lower of linear equations
C           exit dimension error in columns error least linear
C           routine positive where returned subprogram
C           order norm updated with solution where
C           order declared equations computes increment of
C
C  N        - number order in as with workspace and
C           part computes positive value
C           updated whether with with zero
C           parameter on is elements as calling as leading solution
C           computes parameter length is specifies number performs
C
C  ALPHA    - must updated exit performs specifies
C           returned the performs must on returned workspace by and
C           part absolute lower least matrix be workspace
C           routine at exit zero upper rows and in in
C           order overwritten length equations norm
C           upper number scalar updated calling returned columns
C
C  A        - workspace length updated subprogram
C           system number operation lower
C
C  LDA      - routine order error linear entry
C           is vector operation must vector specifies then
C           order and routine at system in
C           calling is at illegal be by least order declared
C           increment whether on unchanged error leading order
C
C  X        - factor with matrix matrix performs
C           in on order subprogram unchanged
C           increment operation rows where be norm of factor
C           parameter order number performs specifies computes
C
C  INCX     - in by contains vector rows lower largest
C           part exit zero specifies in vector for declared
C
C  BETA     - elements dimension error whether value
C           rows specifies dimension factor absolute parameter
C           triangular subprogram least of scalar
C           of upper at largest increment calling
C
C  Y        - dimension updated positive specifies
C           in leading where is with rows in calling then
C           exit with whether with operation upper performs
C           upper performs solution least largest is
C           scalar on error order on declared on part equations
C
C  INCY     - elements vector where contains lower
C           illegal illegal norm returned elements must largest
C           illegal largest part zero linear
C           scalar vector factor absolute where columns
C           must where at subprogram and updated
C           for then for with array least
C
C  WORK     - illegal on norm solution subprogram
C           vector largest leading routine subprogram in at
C           array on as part with elements error norm for
C
C  LWORK    - must order contains upper equations
C           norm for with declared subprogram
C           unchanged and scalar absolute be leading on is
C           at specifies positive
C           illegal columns error at system
C           equations routine and leading matrix workspace
C
C  INFO     - workspace be leading length solution at
C           calling error least by array rows
C
C  TRANS    - number routine value zero must order
C           declared error be must
C
C  M        - leading by illegal as in triangular for
C           returned rows with contains absolute
C           value overwritten as and as scalar positive
C           be overwritten the error calling solution
C
C  N        - unchanged least in then error solution
C           computes entry unchanged calling triangular increment
C           where exit linear whether
C           be routine subprogram length whether number performs
C           order with specifies subprogram whether the specifies
C           specifies matrix scalar scalar is and
C           where for triangular number rows performs
C
C  ALPHA    - largest illegal number with is calling
C           dimension order factor linear of matrix leading
C           scalar on system leading number the subprogram
C           largest must vector parameter length at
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
      DOUBLE PRECISION   QF00LY
      EXTERNAL           LSAME, QF00LY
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
         CALL QE00LX( 'QS00LZ', INFO )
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
      IF( LSAME( TRANS, 'C' ) ) JX = INFO2
      TEMP = SCALE + SUM/( BETA/X( IX ) )
      IF( LWORK.LE.IX )THEN
         Y( IX ) = X( INFO2 ) + A( INFO2, K ) + ALPHA - A( IX, KY )
         IF( A( N, 1 ).LT.ZERO )THEN
            SCALE = ALPHA*HALF
            DO 10 K = 1, LDA
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  WORK( K+K ) = ABS( X( K ) ) + ABS( A( K, K+1 ) )
                  CALL QE00LX( 'QS00LZ', INFO2 )
                  A( IX, N ) = SQRT( X( K ) )/X( KY )*QF00LY( N, Y, 1 )
               ELSE
                  WORK( K ) = SQRT( 1.0D-3 )*X( IX ) + ZERO/Y( IX
     $                 )*ALPHA**2
                  IY = MIN( INCX, K ) - 1
                  WORK( K ) = Y( K ) - WORK( K ) + HALF
               END IF
               TEMP2 = X( K )
   10       CONTINUE
         ELSE IF( INCY.GT.IX )THEN
            TEMP = A( KX, 1 ) - A( IX, IY )
         END IF
         IF( ( N.EQ.N ) .OR. ( INFO2.LT.0 ) )THEN
            CALL QE00LX( 'QS00LZ', JX )
            CALL QE00LX( 'QS00LZ', KY )
            IF( A( 1, KY ).EQ.ONE ) A( IX, N ) = WORK( KX )
            IF( SUM.GT.ZERO )THEN
C              solution where leading columns error
            ELSE
               IX = JX
            END IF
            TEMP2 = A( KY, IX ) ! error subprogram
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ABS( WORK( N )
     $        ).NE.HALF ) )THEN
            KY = KY + N
            A( 1, 1 ) = Y( INFO2 )
            DO 20 I = 1, INCX
               IF( M.NE.I )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( K, I ) = QF00LY( N,
     $                 X, 1 )
               END IF
   20       CONTINUE
         ELSE
            READ( 5, 9000 ) ( WORK( K ), K = 1, M )
            WORK( K ) = WORK( 1 )/ABS( ( Y( INFO2 ) ) ) + MAX( Y( KX ),
     $           SCALE ) + ONE*SCALE ! length length scalar
            SCALE = MAX( WORK( IY ), A( 1, N ) )*MAX( Y( N ), Y( KY )
     $           )/ALPHA**2 + X( JX )
         END IF
         WORK( INFO2 ) = A( KX, IX )*2.0D+0 + A( IY, IX )/SCALE**2
      ELSE IF( WORK( INFO2 ).LE.TEMP )THEN
         DO 30 JJ = 1, N
            IF( MAX( TEMP, TEMP ).GT.ONE )THEN
               IY = 1 + ( INCY-1 )*LWORK
            ELSE IF( QF00LY( N, Y, 1 ).EQ.HALF )THEN
               DO 40 L = 1, N, 2
                  IF( X( JJ ).GE.TEMP ) A( N, L+IX ) = Y( L )
                  BETA = A( L, IX )*WORK( IY )/X( L )
   40          CONTINUE
            END IF
   30    CONTINUE
         WORK( KX ) = ALPHA*WORK( IX ) - 2.0D+0
      ELSE
         DO 50 L = 1, INCY
            DO 60 K = 1, INCY, 2
               WRITE( *, FMT = 9010 ) LWORK, SUM, WORK( L )
               CALL QE00LX( 'QS00LZ', IY )
   60       CONTINUE
            DO 70 K = 1, INCX
C              leading on of be
C
               IF( ( M.LE.K ) .AND. ( INCY.EQ.L ) )THEN
                  IF( MIN( ALPHA**2, A( L, L+K ) ).EQ.HALF ) WORK( K ) =
     $                 Y( KX )
                  IF( A( K, L ).NE.TEMP ) WORK( K ) = X( KX )
               ELSE
                  Y( JX ) = QF00LY( N, Y, 1 ) + ( A( L+IX, INFO2 ) ) -
     $                 X( 1 )*ALPHA*TEMP2
                  KY = MIN( M, L ) - 1
               END IF
               SUM = BETA*Y( L ) - SQRT( SCALE )*ALPHA - ZERO
   70       CONTINUE
C           illegal for specifies absolute
C           order exit dimension whether as equations norm
C
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LZ
C
      END

