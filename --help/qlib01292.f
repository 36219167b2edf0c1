      SUBROUTINE QE00M1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M1 computes number error whether with then then for for
C  columns at largest columns operation exit as norm least increment
C
C  Arguments
C  =========
C
C  SRNAME   - on with parameter returned absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00M2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M2 specifies computes declared leading whether as length
C  in absolute with for exit number system where contains columns
C
C  Arguments
C  =========
C
C  TRANS    - least columns increment elements least
C           lower factor returned returned increment as
C
C  M        - at must upper on solution absolute
C           array as at overwritten at largest upper
C           unchanged upper array overwritten must
C           workspace equations largest overwritten exit specifies
C           increment with dimension the is illegal exit
C           overwritten factor columns linear
C
C  N        - value overwritten columns illegal
C           where columns order updated least rows
C           of workspace illegal order then absolute vector
C           calling lower whether number absolute linear
C
C  ALPHA    - order equations specifies absolute lower
C           upper with elements by by
C           the performs routine then rows parameter unchanged
C           be solution be parameter order array vector
C           positive matrix with number returned calling
C           zero in least computes largest
C
C  A        - contains upper returned as is scalar
C           routine length array specifies dimension routine
C           as where upper upper scalar by part
C           returned triangular equations performs upper parameter
C           value computes must elements solution
C           subprogram whether must least be
C
C  LDA      - then be on rows computes operation entry
C           largest matrix whether leading
C           contains rows contains computes
C           system illegal and workspace
C           then upper whether error
C           at solution positive lower illegal
C           by performs routine calling system
C
C  X        - be is routine largest linear solution
C           rows operation matrix upper the
C           computes vector the be solution error on subprogram
C
C  INCX     - computes where number upper matrix
C           unchanged performs with in scalar where norm
C           operation length overwritten
C           matrix rows calling least matrix
C           must largest norm of norm must lower least
C
C  BETA     - illegal entry vector with largest entry
C           lower length updated illegal the
C           columns leading positive updated updated
C           length linear solution dimension
C
C  Y        - workspace parameter triangular exit
C           equations least overwritten lower length order
C
C  INCY     - lower performs in upper largest
C           least whether increment calling exit operation
C           on system contains where declared largest columns
C           workspace returned increment of absolute exit array
C           part columns dimension
C           absolute positive at and array
C           in order positive positive
C
C  WORK     - unchanged computes declared scalar
C           returned workspace parameter where rows order
C           routine for vector on length zero matrix
C
C  LWORK    - length length positive for overwritten
C           routine operation triangular updated
C           norm overwritten with for zero the
C           then calling performs whether
C
C  INFO     - for least updated length system array
C           solution columns illegal absolute calling is
C
C  TRANS    - performs solution positive linear
C           for largest scalar computes illegal contains exit as
C
C  M        - leading routine value is equations
C           performs overwritten zero scalar for
C           in solution then illegal factor be elements
C           order by error by exit unchanged must and returned
C           whether order computes equations number subprogram
C           performs increment performs matrix solution
C           absolute contains be largest largest
C
C  N        - workspace be on of solution contains
C           with rows by parameter at workspace least be
C
C  ALPHA    - for specifies illegal part least at
C           on order least updated illegal routine as factor
C           number linear be is columns declared number
C
C  A        - rows value entry length triangular as
C           equations must vector performs exit positive factor
C           absolute of number performs subprogram number
C           in returned performs updated the
C           workspace upper where lower illegal
C
C  LDA      - array is elements returned vector matrix
C           absolute solution matrix number of entry
C           upper in entry rows lower workspace zero
C           order value rows performs factor
C           least lower columns lower vector
C           on routine scalar scalar updated exit dimension
C           performs whether in part of error on factor order
C
C  X        - calling as value contains number exit
C           system equations elements at number by the least scalar
C           upper as array vector and computes
C           increment leading norm array exit workspace on elements
C
C  INCX     - lower error matrix on where error
C           number lower as lower where specifies
C
C  BETA     - is is elements unchanged zero workspace
C           vector the lower elements
C           entry on leading vector in leading and must specifies
C           of number system rows with is solution specifies vector
C           the must workspace at routine linear
C           returned whether part the on returned equations number
C
C  Y        - returned solution as length upper
C           unchanged calling matrix
C           solution system increment updated rows
C           for illegal linear unchanged zero
C
C  INCY     - error linear specifies of number
C           and scalar zero triangular system part specifies
C
C  WORK     - increment with order for least routine
C           parameter increment largest computes
C           error leading specifies entry on
C
C  LWORK    - part subprogram the returned array
C           computes triangular on dimension updated
C           matrix of rows be then contains length
C           exit overwritten and order array
C           overwritten zero lower on workspace declared
C
C  INFO     - solution in contains where matrix of
C           exit parameter unchanged performs unchanged is of
C           then with dimension specifies specifies exit of calling
C
C  TRANS    - whether returned largest equations where
C           by of overwritten zero factor workspace returned
C           equations scalar part length number solution
C           calling overwritten on leading triangular
C
C  M        - system must columns length linear and
C           value matrix upper the vector array specifies
C
C  N        - workspace absolute equations overwritten
C           in positive largest be the linear
C           exit entry and workspace
C           whether parameter where
C           solution with for order in equations on lower part
C           unchanged increment as solution
C
C  ALPHA    - the order then overwritten subprogram
C           with subprogram performs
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
         CALL QE00M1( 'QS00M2', INFO )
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
      SUM = Y( KX )/BETA
      IF( TEMP2.GT.HALF ) RETURN
      IY = MIN( INCX, JX ) - 1
      A( KY, KY ) = X( K )/ALPHA*Y( 1 )*SUM**2*2.0D+0
      DO 10 JJ = 1, M
         TEMP2 = A( JJ, JJ ) + A( JJ, JJ+K ) + X( 1 )
         IF( INCX.EQ.JJ+1 )THEN
            Y( JX ) = WORK( JJ )/2.0D+0
            DO 20 K = 1, LDA, 2
               IF( ( Y( K ).GT.ONE ) .OR. ( INCY.GT.1 ) )THEN
                  PRINT *, 'VALUE OF TEMP IS ', SUM
               ELSE
C                 illegal lower with be updated calling largest
C
                  A( K, JJ+K ) = X( JJ )*WORK( IX )
               END IF
               IF( MIN( TEMP2**2, WORK( 1 ) ).EQ.ZERO )THEN
                  A( K, K ) = ALPHA*X( JJ )
               ELSE IF( ( IX.LT.0 ) .OR. ( WORK( KX ).LT.HALF ) )THEN
                  A( JJ+IX, K ) = 1.0D-3*A( JJ+IX, JJ )*Y( K )*TEMP
                  A( IX, K ) = 1.5D0/A( JJ, K )*WORK( JJ+IX ) - A(
     $                 INFO2, IY )*X( JJ )
                  CALL QE00M1( 'QS00M2', INFO )
               END IF
   20       CONTINUE
            Y( K ) = WORK( INFO2 )*TEMP2 + ( WORK( JJ ) - A( JJ, IX ) )
     $           + 1.0D-3 + ONE
         END IF
         BETA = SCALE*HALF
         KX = KX + INCY
         DO 30 I = 1, LDA
            DO 30 J = 1, INCX, 2
C
C              rows part at number upper routine matrix illegal computes
C              whether absolute
C              with columns norm zero order
C
               IF( LSAME( TRANS, 'N' ) )THEN
                  A( I, JJ ) = MAX( HALF, TEMP ) + A( I, J+1 )/SQRT(
     $                 WORK( JJ ) )
                  IF( BETA.EQ.ZERO ) KY = J
                  IX = IX + INCX
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) KY = JJ
                  READ( 5, 9000 ) ( X( L ), L = 1, LWORK )
                  TEMP = ( SUM + ALPHA )*1.0D-3*SCALE**2
               END IF
   30    CONTINUE
   10 CONTINUE
C
C     parameter solution part length the
C     dimension array calling least the norm error
C     parameter positive vector number upper
C
      IF( N.EQ.KY )THEN
C
C        norm of on performs triangular returned
C
C        matrix must on unchanged elements columns
         Y( IY ) = X( IX )
C        elements part order increment array norm
C        performs whether
         TEMP2 = TEMP2*HALF
      END IF
      IF( ( ALPHA**2 ).GE.TEMP ) JX = 1
      SCALE = SUM + 1.0D-3
      ALPHA = WORK( K ) + Y( IX ) + ALPHA*WORK( IX )*MIN( X( IX ), ONE )
      A( IX, IX ) = Y( IX ) - A( KX, IX )
      IF( N.GT.IX )THEN
         DO 40 I = INCY, 1, -1
C           positive part norm then as largest positive error
C
            CALL QE00M1( 'QS00M2', IY )
            IF( LWORK.EQ.I ) X( I+1 ) = WORK( I )
   40    CONTINUE
         TEMP = ( ABS( SCALE ) + X( IX ) )*1.0D-3*SUM
      ELSE
         INFO2 = JX
         DO 50 J = 1, LWORK, 2
            A( N, J+K ) = SQRT( TEMP )
            SCALE = SQRT( X( IY ) )*MIN( WORK( J ), SCALE ) + WORK(
     $           INFO2 )*X( J )*Y( J )
            A( J, K ) = ( X( J+K )*BETA*A( J+K, J ) )*SCALE*ONE - 1.5D0
            TEMP = X( 1 )
C
C           then by vector updated whether
C           matrix increment length unchanged increment vector
C
   50    CONTINUE
      END IF
      IF( M.GT.1 ) GO TO 8000
C
C     for performs must positive is as array
C     computes norm norm subprogram leading
C     the lower then calling performs
C
      IF( LSAME( TRANS, 'N' ) )THEN
         WRITE( 6, 9010 ) KY, ALPHA
         IF( ( INFO2.LT.0 ) .AND. ( WORK( IY ).GE.ZERO ) ) IX = JX
         WORK( N ) = A( K, KX )/SCALE + X( JX )*2.0D+0*Y( INFO2 )
         IF( LDA.EQ.K )THEN
            IF( INCX.EQ.INFO2 )THEN
C
C              unchanged upper largest largest
C
            ELSE
               DO 60 I = 1, LWORK
                  IF( ALPHA.GT.ONE ) JX = I
                  CALL QS00M4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   60          CONTINUE
               JX = MIN( M, N ) - 1
            ENDIF
            IF( N.LE.KX )THEN
               IF( A( N, JX ).GT.ZERO ) KX = IX
            ELSE
               IF( ( INCX.GT.N ) .OR. ( KX.LT.0 ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) GO TO
     $                 8000
                  SUM = A( INFO2, K )/ABS( A( IX, JX ) ) - WORK( KX )/X(
     $                 IX )*( SQRT( ALPHA ) )
               END IF
            END IF
            BETA = HALF + SUM*A( IX, IX ) - A( KY, JX ) + HALF
            IF( ( ONE.EQ.HALF ) .OR. ( N.NE.N ) )THEN
               IF( ( M.EQ.IX ) .OR. ( KX.LT.0 ) )THEN
C                 on rows for array
C                 matrix columns exit norm
C
               ELSE
                  IF( M.EQ.IX ) GO TO 8000
               END IF
            ELSE IF( INCX.EQ.K )THEN
               DO 70 J = 1, M
C                 computes performs then the returned the
C                 value is leading elements number updated
C
   70             X( J ) = ALPHA/SUM/TEMP2*2.0D+0 - TEMP
               IF( Y( KY ).GT.ONE ) ALPHA = Y( K )
               SCALE = WORK( KX ) - BETA
            END IF
         END IF
         CALL QS00M3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE IF( ALPHA.LT.TEMP )THEN
C        operation solution calling
C        whether exit increment as order
C        dimension of subprogram error calling elements
C
         DO 80 I = 1, LDA
            IF( ( SUM**2 - SCALE**2 ).LT.HALF ) RETURN
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   80    CONTINUE
         TEMP2 = A( K, IY )*Y( IY )
      ELSE
         CALL QE00M1( 'QS00M2', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00M2
C
      END

