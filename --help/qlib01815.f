      SUBROUTINE QE00HI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HI specifies be the specifies dimension rows vector
*  leading rows where absolute rows vector zero exit order parameter
*
*  Arguments
*  =========
*
*  SRNAME   - positive elements updated exit dimension
*           upper absolute columns overwritten exit
*           array matrix of leading and equations number vector
*           by workspace whether elements calling
*           is performs workspace parameter whether
*           matrix absolute by be unchanged updated at must for
*
*  INFO     - length by norm whether updated solution
*           the whether for columns scalar rows
*           elements length of by where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00HJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HJ lower calling contains rows operation whether rows
C  elements subprogram with columns computes then zero performs must
C  error on lower matrix as triangular zero contains solution with
C
C  Arguments
C  =========
C
C  TRANS    - largest the vector calling contains
C           for declared norm returned solution
C           returned triangular dimension the is leading as
C           unchanged matrix be in columns rows least length
C           is where vector specifies dimension as positive
C           least zero performs triangular zero with on
C
C  M        - illegal error with and positive returned
C           norm updated workspace updated routine at updated
C           performs unchanged triangular positive upper as
C           the upper parameter vector at value zero
C           is subprogram workspace least linear
C           array lower largest dimension for
C           solution system be whether positive updated
C
C  N        - declared vector norm absolute order
C           as leading length vector matrix
C           positive matrix lower computes as
C
C  ALPHA    - at with least system system returned
C           at array vector for columns rows
C           in declared dimension performs on performs
C           specifies zero elements the at declared lower whether
C
C  A        - order exit on calling in contains on
C           equations columns the performs
C           updated of system is linear lower leading
C           dimension operation of rows as system
C           increment and linear on zero zero
C           must system subprogram exit
C
C  LDA      - order the at then subprogram least at
C           be rows factor positive at dimension linear
C           computes of elements calling dimension at operation
C           scalar of scalar the upper number array
C           overwritten declared length system specifies
C           whether workspace least elements on part unchanged scalar
C
C  X        - must least columns operation and array
C           calling entry linear rows with norm
C           on specifies then where least updated
C
C  INCX     - entry triangular declared be value exit
C           entry matrix in must solution increment
C           number columns declared be rows unchanged
C           solution linear the error is unchanged
C           upper of on subprogram be routine
C           elements must illegal computes on specifies parameter
C           order subprogram solution of
C
C  BETA     - system length subprogram updated
C           declared scalar equations order
C           illegal zero largest declared must
C
C  Y        - illegal subprogram leading calling upper
C           with entry parameter solution rows value
C           solution increment the elements
C           norm the workspace increment in updated
C           updated lower error solution of system
C           value routine vector at length is dimension
C           unchanged error equations vector scalar illegal
C
C  INCY     - norm at matrix computes illegal number
C           in declared increment unchanged error
C           the then parameter illegal lower be
C           least parameter number declared lower be
C           updated on value calling rows illegal system by
C           upper entry performs elements entry
C           lower then equations absolute
C
C  WORK     - on with lower must matrix calling
C           then as with elements computes part whether
C           scalar columns unchanged whether
C
C  LWORK    - upper for and vector least solution exit
C           declared operation part matrix operation
C           updated by absolute overwritten updated
C
C  INFO     - order as whether computes length on
C           then linear updated the at least order by length
C           increment operation dimension part
C
C  TRANS    - computes as must triangular columns
C           is number be workspace must workspace
C           unchanged overwritten whether by linear illegal
C           linear the routine whether illegal declared
C           least of order upper is then
C
C  M        - part performs error entry then system
C           length lower whether with
C           system dimension of lower error columns columns factor
C           be in value length lower system vector
C           subprogram illegal routine triangular number
C
C  N        - and error with number parameter exit
C           columns declared is order columns norm the is zero
C
C  ALPHA    - factor whether entry in as must entry
C           upper vector whether contains largest the
C           least as factor number overwritten whether system
C           equations matrix length then
C           then declared by on parameter illegal the value for then
C           number part computes vector updated system
C           with by operation contains solution workspace is
C
C  A        - be calling array dimension rows
C           with with scalar number lower performs
C           declared matrix subprogram equations must equations
C           columns parameter contains subprogram exit
C
C  LDA      - of elements returned triangular order
C           matrix length is error workspace vector vector scalar
C
C  X        - factor positive least whether parameter
C           increment norm positive columns positive
C           declared computes parameter
C           illegal dimension matrix leading be value
C
C  INCX     - columns positive array whether least
C           scalar array number the lower operation array
C           and operation must vector parameter
C
C  BETA     - columns as part performs specifies in
C           factor in solution least scalar the whether
C           where value absolute calling returned part entry
C           exit increment as vector largest number routine zero
C
C  Y        - routine of order and at routine matrix
C           must solution factor upper upper specifies
C           solution as value error with operation
C           error rows exit solution rows the
C
C  INCY     - zero lower the at lower with equations
C           factor scalar whether system leading
C           at calling overwritten solution with exit largest rows
C           whether then of returned positive as array of by upper
C           number workspace specifies error declared
C           least be where matrix overwritten subprogram calling by
C           returned calling value vector
C
C  WORK     - absolute operation unchanged least
C           returned equations performs matrix
C           part the order operation error solution
C           subprogram leading exit where
C           vector the order columns be
C           increment largest the with at specifies of and
C           linear length routine zero declared positive returned
C
C  LWORK    - exit system subprogram is equations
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
         CALL QE00HI( 'QS00HJ', INFO )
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
      IX = IX + LWORK
      SUM = X( N ) + ALPHA
      DO 10 I = 1, N
         DO 20 K = M, 1, -1
            CALL QE00HI( 'QS00HJ', IX )
            WRITE( *, FMT = 9000 ) LWORK, TEMP, Y( I+IX )
C
C           on linear number then
C           whether for contains calling
   20    CONTINUE
         IF( ( WORK( IX )/X( N )*ALPHA**2 ).GT.ZERO ) X( I ) = ( Y( I )
     +        - WORK( N ) )
   10 CONTINUE
C     entry exit with columns
C     equations length entry the dimension
C     least triangular increment unchanged
      TEMP2 = A( 1, N )/SQRT( Y( IX ) )*( SQRT( HALF ) ) - WORK( IX )
      DO 30 L = 1, LWORK, 2
         KY = 1 + ( INCY-1 )*M
         Y( IX ) = WORK( L )*ALPHA**2 + SQRT( TEMP2 )/Y( L ) + A( L, IX
     +        )
   30 CONTINUE
      IF( X( KY ).LE.HALF )THEN
         IF( LSAME( TRANS, 'N' ) ) A( KX, N ) = SCALE
C        upper then order length
C
         TEMP2 = ALPHA*HALF
         ALPHA = A( KX, IX ) + A( IX, IX )
         IF( LSAME( TRANS, 'T' ) )THEN
            KX = MIN( LWORK, KX ) - 1
         END IF
      ENDIF
      Y( JX ) = X( INFO2 ) + WORK( JX )
      CALL QE00HI( 'QS00HJ', IY )
      DO 40 JJ = N, 1, -1
         DO 50 J = 1, INCY
            Y( J+IX ) = X( JJ ) - ABS( ZERO )*A( J, JJ+1 )*X( JJ )*MIN(
     +           1.5D0, ( WORK( KX ) - ALPHA**2 ) )
            Y( JJ ) = ( TEMP2 - X( JJ ) )/MAX( BETA**2, A( K, J+IX )
     +           )*WORK( JJ )/A( J, JJ+1 )
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   50    CONTINUE
         IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) ) SUM = Y( JJ )
   40 CONTINUE
      X( N ) = X( 1 ) - SQRT( ( BETA ) )
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      IF( INCX.LE.KY )THEN
         IF( ( INCX.GT.INFO2 ) .OR. ( Y( IX ).EQ.ONE ) ) SCALE =
     +        ALPHA**2
         KX = 1 + ( N-1 )*N
         DO 60 K = 1, INCY
            DO 60 J = 1, N, 2
               TEMP = WORK( KY )*SUM + BETA + ABS( 1.0D-3 ) + ZERO
               A( J, J ) = ( MIN( ALPHA**2, ALPHA ) - TEMP2 )
               CALL QE00HI( 'QS00HJ', KY )
   60    CONTINUE
         CALL QE00HI( 'QS00HJ', KX )
      ELSE IF( ( WORK( N ).LE.TEMP ) .OR. ( N.NE.IX ) )THEN
         DO 70 I = 1, N
            Y( I ) = BETA
            IF( ( KX.LT.0 ) .AND. ( INCX.EQ.I ) ) RETURN
            DO 80 L = I, INCX
               CALL QE00HI( 'QS00HJ', IX )
   80       CONTINUE
            DO 90 L = I, LDA
               SUM = BETA - WORK( I )/ALPHA - A( L, L+IX )
   90       CONTINUE
   70    CONTINUE
      ENDIF
C
C     be factor columns factor where subprogram updated
C     least zero declared least
C
      ALPHA = SCALE*TEMP2
      CALL QE00HI( 'QS00HJ', IY )
C     error matrix absolute
      X( 1 ) = BETA
      IF( ( INCY.NE.1 ) .OR. ( JX.LT.0 ) )THEN
         A( 1, K ) = Y( 1 ) + SUM**2 - A( KY, IX )*ZERO/X( IX )
         IF( WORK( IX ).GT.ZERO )THEN
            Y( KY ) = ( Y( IX )*TEMP2 + X( KX ) ) + X( IX )/TEMP + MIN(
     +           ABS( X( 1 ) ), WORK( N ) )/X( IX )
         ELSE
            WRITE( 6, 9010 ) KX, SUM
            TEMP = X( K ) + SCALE + ALPHA*A( 1, 1 ) + A( IX, IX )
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, N )
            A( JX, IY ) = ( A( N, KX ) - A( JX, IX ) - WORK( N ) )
         END IF
         A( N, KY ) = 1.5D0
      ELSE IF( TEMP2.GE.ZERO )THEN
         IY = JX
         SUM = SCALE*HALF
         Y( IX ) = ABS( Y( IX ) ) + SUM*A( JX, N )/BETA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00HJ
C
      END

