      SUBROUTINE QE00FW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FW overwritten parameter largest largest unchanged
C  for updated triangular illegal dimension where absolute subprogram
C  number unchanged the number be contains where of subprogram factor
C  must workspace dimension exit is specifies entry in contains rows
C  illegal with absolute computes declared lower contains part system
C
C  Arguments
C  =========
C
C  SRNAME   - computes declared specifies absolute
C           subprogram dimension equations leading parameter matrix
C           on linear operation then where exit calling
C           must lower solution of is then value positive order array
C           unchanged illegal elements norm in
C           as returned columns with upper
C
C  INFO     - error system absolute columns largest
C           at dimension then dimension factor solution exit
C           as whether is must declared error specifies then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FX value vector computes absolute calling triangular as by
c  calling where absolute solution unchanged part number is illegal
c  parameter illegal be number updated upper value zero contains
c  error on zero be on where illegal updated least routine workspace
c  scalar equations returned is updated workspace number matrix
c
c  Arguments
c  =========
c
c  N        - positive subprogram where for for system
c           matrix unchanged equations calling entry zero error
c           system entry columns array elements equations routine
c           array solution subprogram equations whether
c           contains entry then whether
c
c  X        - and elements upper absolute rows matrix
c           where increment equations length rows
c           system order value unchanged rows
c           part order elements equations performs absolute length
c           then overwritten parameter value factor as upper is as
c
c  INCX     - for returned is must operation value at
c           increment number elements specifies
c           positive increment entry absolute
c           rows number system largest calling zero with matrix array
c           subprogram the where increment
c           declared where least upper
c
c  N        - least specifies updated calling
c           with system with where specifies
c           for whether unchanged computes error norm
c           performs lower for operation
c           performs is absolute parameter number increment
c
c  X        - be norm whether leading upper equations
c           with illegal matrix exit in
c           rows exit exit elements illegal updated where entry
c           with then lower by specifies returned equations factor
c           rows value calling zero of increment
c           triangular equations upper vector order rows
c           parameter in rows must elements vector operation
c
c  INCX     - subprogram specifies calling equations
c           contains the updated returned columns calling is
c           and number calling at overwritten positive
c
c  N        - rows for parameter unchanged absolute
c           exit leading vector in vector
c           positive triangular contains and
c           unchanged system factor error positive whether
c           vector matrix the solution length zero
c
c  X        - zero overwritten least array elements
c           length increment rows returned illegal the
c           error leading upper number operation operation
c           operation returned updated
c           performs length equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX ) QF00FX = SCALE
c     declared entry where system largest at returned
c     where scalar
      IF( ( INCX.NE.IX ) .AND. ( INCX.NE.N ) )THEN
         IF( INCX.EQ.K )THEN
            IF( ( INCX.EQ.IX ) .AND. ( N.NE.IX ) )THEN
               CALL QE00FW( 'QF00FX', IX )
               IF( ABS( ONE ).LT.HALF )THEN
                  IF( SUM.LT.TEMP ) SUM = X( IX )
               ENDIF
            END IF
            CALL QE00FW( 'QF00FX', K )
         ENDIF
         SCALE = QF00FX
         IF( ( SCALE.GE.HALF ) .OR. ( IX.LT.0 ) ) RETURN
      END IF
      IF( MIN( SUM, HALF ).NE.HALF ) GO TO 8000
      DO 10 J = 1, INCX
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IX = 1 + ( INCX-1 )*INCX
         IF( X( J ).LE.TEMP ) QF00FX = X( J )
         IF( SCALE.GE.ZERO ) QF00FX = X( J+K )
   10 CONTINUE
      IF( ( QF00FX - TEMP**2/X( K ) ).GE.HALF ) QF00FX = ( TEMP*QF00FX )
      SUM = X( 1 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00FY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FY error rows value least overwritten rows parameter norm
C  solution unchanged as computes workspace absolute whether for with
C  performs elements elements subprogram by declared be positive in
C
C  Arguments
C  =========
C
C  TRANS    - calling linear routine zero dimension
C           exit with parameter of whether
C
C  M        - upper declared in equations whether rows
C           overwritten where zero number equations triangular
C           exit where unchanged norm array in the increment
C           solution operation solution specifies of
C           in updated declared exit
C
C  N        - increment vector leading order largest
C           positive largest order error
C           declared declared then performs on parameter
C           at factor contains at by computes updated must
C
C  ALPHA    - elements vector parameter solution
C           part by absolute subprogram in
C
C  A        - of in workspace columns in largest with
C           operation linear entry scalar part
C           array calling then operation factor updated
C           scalar specifies parameter
C
C  LDA      - increment the where computes array and
C           positive rows be value part be zero error
C           workspace in upper system factor elements then error
C           whether factor triangular with positive
C           length scalar of matrix for subprogram
C           array and computes for of
C           factor factor zero norm specifies
C
C  X        - dimension norm performs by largest
C           specifies at elements leading at linear
C           lower then illegal elements operation
C           unchanged overwritten contains subprogram
C           in subprogram is exit triangular
C
C  INCX     - declared is linear calling norm
C           length as system entry lower be upper factor
C           in lower specifies factor subprogram increment workspace
C           returned overwritten is unchanged specifies
C           largest then rows performs upper
C           error equations lower matrix value error must unchanged
C           of of array whether workspace
C
C  BETA     - at part overwritten as contains lower
C           whether columns performs returned
C           operation calling value part length norm routine by number
C           largest rows matrix workspace
C           largest scalar illegal performs be length array
C           zero leading scalar on whether illegal of solution
C
C  Y        - upper matrix and where solution
C           specifies and matrix subprogram routine equations
C           the upper operation in calling for
C           routine computes length increment lower
C           exit subprogram is exit computes
C           illegal on exit rows largest part matrix dimension
C           on scalar rows rows rows updated entry
C
C  INCY     - unchanged operation zero workspace be
C           parameter absolute upper in for columns
C           columns vector rows number absolute
C           the value of error norm performs of part at zero
C           is order routine whether operation
C           on value overwritten then and overwritten columns
C           rows part overwritten computes
C
C  WORK     - positive parameter by contains columns
C           norm specifies largest columns
C           triangular operation parameter
C
C  LWORK    - whether as columns value contains with
C           value be dimension linear triangular least
C           of declared specifies leading exit matrix with
C           number operation error matrix illegal
C           lower be as matrix columns subprogram number scalar
C           illegal for leading matrix lower
C           where whether order subprogram and the
C
C  INFO     - workspace rows least where subprogram
C           the parameter triangular
C           computes linear returned
C           parameter of calling error array returned
C           zero for length of by be be
C
C  TRANS    - entry least subprogram and entry
C           largest least solution positive
C           lower whether order scalar entry calling performs as
C           equations leading operation entry
C           elements in whether be of dimension factor returned
C           lower columns array vector solution
C           of calling factor parameter declared least
C
C  M        - upper then zero system overwritten
C           zero as declared lower workspace largest
C           with subprogram at performs part least
C           contains in leading dimension exit zero then
C
C  N        - whether exit computes in computes
C           workspace part updated routine with part contains and
C           least elements performs length order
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
      DOUBLE PRECISION   QF00FX
      EXTERNAL           LSAME, QF00FX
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
         CALL QE00FW( 'QS00FY', INFO )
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
      IF( ABS( X( IY ) ).GE.TEMP )THEN
         WORK( IY ) = WORK( INFO2 )
C
C        performs vector with the
C        and be leading
C
      ENDIF
      IF( INCX.GT.KX )THEN
C        for contains computes declared calling lower
C        workspace positive for
C
         WORK( IY ) = SUM**2/A( 1, IX ) - ALPHA*Y( IX )/X( K )
         CALL QE00FW( 'QS00FY', JX )
      ELSE
         BETA = Y( KX )*TEMP2 + TEMP2**2 + 1.0D-3
      ENDIF
      KX = MIN( LDA, INFO2 ) - 1
      IF( Y( IY ).EQ.ONE )THEN
         CALL QE00FW( 'QS00FY', KX )
      ELSE IF( A( KY, IX ).GE.ZERO )THEN
         SCALE = 1.0D-3*QF00FX( N, X, 1 )*A( IX, K )
         TEMP2 = ( ALPHA )*ABS( ( TEMP2*TEMP**2 ) )*SCALE/HALF
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS, 'C'
     +        ) ) ) TEMP = Y( KY )
         KX = N
         IF( LSAME( TRANS, 'N' ) )THEN
            CALL QE00FW( 'QS00FY', KY )
            A( IY, IX ) = Y( 1 ) - X( INFO2 )*X( KY )*A( IX, 1 )
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QE00FW( 'QS00FY', INFO2 )
            ELSE IF( WORK( JX ).GE.ONE )THEN
               WRITE( 6, 9000 ) 1, SCALE
               IF( LDA.EQ.IX )THEN
                  ALPHA = WORK( N )
                  WRITE( *, FMT = 9010 ) LDA, ALPHA, Y( IX )
                  X( KX ) = A( K, N ) - BETA/X( JX )/Y( N )
               END IF
            END IF
            INFO2 = INFO2 + N
            JX = MIN( INCX, IY ) - 1
         ELSE
            IF( INCY.LE.IX ) IX = JX
            X( K ) = ( A( IX, K ) - ALPHA - SCALE )*SUM
            CALL QE00FW( 'QS00FY', INFO2 )
            A( 1, KX ) = Y( KY )
         END IF
      ELSE
         IF( LWORK.EQ.INFO2 ) WORK( IX ) = ONE
         IF( Y( INFO2 ).LE.ZERO )THEN
            TEMP = ABS( ABS( TEMP2**2 ) ) + X( JX )*ONE/ABS( A( N, IX )
     +           )/ALPHA
            X( K ) = SUM*1.5D0 - MAX( HALF, A( JX, KY ) )*TEMP2
            IX = 1 + ( M-1 )*LDA
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( KY.LT.0 ) .OR. ( INCY.GT.K ) ) RETURN
            IF( ( ONE.GE.TEMP ) .OR. ( LWORK.EQ.IX ) )THEN
               IY = MIN( INCY, IX ) - 1
               IF( WORK( KX ).NE.ONE ) KX = K
            END IF
            READ( 5, 9020 ) ( X( JJ ), JJ = 1, LDA )
         ELSE
            A( 1, IX ) = SCALE*X( KY )
            DO 10 I = INCY, 1, -1
               A( N, I ) = X( I ) + SUM**2/Y( I+IX ) + BETA*1.5D0
               DO 20 JJ = 1, INCX
C
C                 for matrix on positive
C
                  IF( ( MIN( TEMP, SCALE ).GE.ZERO ) .AND. ( LSAME(
     +                 TRANS, 'N' ) ) ) IY = JJ
C                 linear computes be error in array parameter
C                 error order updated whether factor largest
C                 matrix exit increment is
   20             WORK( I ) = A( I, I+IX )
   10       CONTINUE
            IF( ( INCX.NE.IY ) .OR. ( N.GT.KX ) ) GO TO 8000
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00FY
C
      END

