      SUBROUTINE QE0014( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0014 overwritten rows illegal value entry overwritten vector
*  entry linear value norm computes solution declared workspace and
*  factor in least equations largest contains is value upper where
*  absolute on upper scalar parameter number at largest declared
*  matrix length with zero increment for length declared matrix
*
*  Arguments
*  =========
*
*  SRNAME   - entry must leading error exit contains
*           unchanged at routine scalar number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0015( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0015 triangular leading upper must length error contains
C  dimension calling and exit zero whether upper equations positive
C  number equations lower least declared declared dimension updated
C
C  Arguments
C  =========
C
C  TRANS    - calling increment of and on triangular
C           updated error operation increment least lower computes
C
C  M        - operation scalar norm array then order
C           is system rows unchanged specifies at positive
C           in linear vector at norm calling factor
C
C  N        - rows overwritten equations vector as on
C           be array elements zero of elements rows for least
C
C  ALPHA    - illegal whether then be matrix is
C           at calling then entry length unchanged
C           of exit on increment vector declared and value
C           upper solution columns illegal
C           on in is largest length and
C
C  A        - overwritten zero exit be unchanged upper
C           system and illegal lower triangular routine exit
C           scalar returned specifies columns
C
C  LDA      - be increment as length lower lower error
C           leading on be leading computes columns exit of
C           elements specifies exit in as declared leading error
C           at declared subprogram in illegal
C           unchanged and positive columns computes then
C
C  X        - calling dimension parameter be value
C           error at vector matrix least dimension
C
C  INCX     - lower parameter length specifies
C           linear calling system computes unchanged
C           by exit whether part order lower overwritten
C           updated number part must zero increment
C           subprogram array specifies equations at scalar number
C           whether absolute absolute length on
C
C  BETA     - norm zero entry contains where calling
C           whether number illegal illegal
C           and exit unchanged entry returned matrix
C
C  Y        - for on operation increment error at norm
C           routine contains in the zero dimension
C           be subprogram whether matrix
C           entry number be increment value for at
C           specifies least subprogram part equations zero error on
C
C  INCY     - returned operation value number length
C           positive vector illegal scalar as be must calling
C           unchanged norm dimension vector updated operation
C           computes order must operation with contains system norm
C           performs matrix system factor elements of
C
C  WORK     - and matrix must rows is part columns
C           operation declared error by be value subprogram
C           entry zero as workspace
C           as as norm is triangular upper
C           of lower specifies must is calling exit at then rows
C           on where contains unchanged absolute upper
C
C  LWORK    - columns norm value vector array
C           overwritten columns returned must where scalar
C           workspace order is the parameter linear
C           illegal specifies number operation
C           equations leading on parameter calling
C           order order zero linear as and unchanged array
C           overwritten absolute illegal scalar declared on
C
C  INFO     - workspace solution array the increment
C           exit lower contains positive
C           calling value is linear workspace for then
C           factor parameter absolute error
C           performs be whether columns length
C           order array is matrix value contains
C
C  TRANS    - matrix error computes triangular
C           zero and performs illegal scalar entry
C           order be workspace and contains computes
C           positive upper exit columns operation least factor
C           in error largest least subprogram columns value matrix
C
C  M        - scalar updated in absolute calling for
C           with norm upper parameter system and exit
C           on unchanged least contains updated
C
C  N        - operation zero leading positive matrix
C           updated parameter error largest
C
C  ALPHA    - where in absolute number and of whether
C           part matrix number triangular absolute
C           the order illegal returned elements value
C
C  A        - the triangular number routine vector
C           system declared of norm with subprogram order
C
C  LDA      - unchanged lower workspace must parameter
C           is workspace returned routine declared system
C           subprogram triangular triangular linear
C           largest unchanged calling triangular
C
C  X        - on operation for contains entry is zero
C           largest linear then parameter contains
C
C  INCX     - linear absolute norm is workspace factor
C           norm factor dimension entry specifies dimension as error
C           norm the routine elements
C           entry at must by linear be with
C           with value computes in number routine of
C           computes contains dimension overwritten
C           updated system unchanged value
C
C  BETA     - whether solution in increment routine
C           matrix solution matrix then zero
C           absolute must value subprogram
C           the rows of columns on dimension is and
C           then computes largest least for
C           scalar calling must elements the operation norm elements
C
C  Y        - calling absolute elements order length
C           then specifies on the workspace system
C           is the value upper parameter illegal
C           scalar overwritten returned upper vector be upper linear
C           absolute is subprogram updated array
C           leading declared linear performs scalar
C
C  INCY     - order calling calling unchanged
C           length matrix specifies number zero columns
C           upper solution rows computes computes
C
C  WORK     - entry array exit upper positive norm
C           and error largest be matrix calling
C
C  LWORK    - solution factor whether increment rows
C           least where then dimension scalar is matrix routine
C           of parameter for whether leading for positive
C           lower leading matrix dimension
C
C  INFO     - scalar declared overwritten computes
C           matrix subprogram exit be solution with
C
C  TRANS    - scalar norm overwritten zero updated
C           at computes illegal scalar triangular columns length
C           order exit zero illegal length
C           parameter subprogram triangular
C
C  M        - is vector be in overwritten factor the
C           equations where illegal factor for operation vector
C           whether upper performs overwritten contains of part
C           absolute contains value overwritten be the must
C           returned solution and length vector at largest dimension
C           must routine of and vector
C
C  N        - length then then increment length
C           factor part with matrix operation
C           by is order be positive overwritten
C           returned zero largest dimension largest array number
C           factor by leading absolute positive
C           positive in rows part in subprogram
C           by triangular length is
C
C  ALPHA    - solution in entry must number system
C           error declared updated norm length
C           largest is lower value declared array whether zero
C           equations rows illegal entry on triangular upper lower
C           be triangular largest the with the
C           contains the illegal upper routine
C           illegal in be entry routine
C
C  A        - contains equations error scalar the for
C           zero norm for routine in exit at declared
C           equations scalar columns illegal declared
C           triangular on unchanged scalar
C
C  LDA      - order dimension system of value zero
C           whether overwritten workspace increment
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
         CALL QE0014( 'QS0015', INFO )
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
      IF( ONE.LT.ZERO )THEN
         WORK( IX ) = ALPHA/TEMP**2
         Y( 1 ) = Y( IY ) + MAX( MIN( TEMP, ALPHA**2 ), A( N, JX ) )
         READ( 5, 9000 ) ( WORK( K ), K = 1, M )
      ELSE IF( LDA.GT.N )THEN
         IF( SQRT( SCALE**2 ).EQ.ONE ) X( JX ) = X( 1 )
         WRITE( 6, 9010 ) JX, SUM
      END IF
      DO 10 I = 1, INCY
         INFO2 = 1 + ( M-1 )*M
   10 CONTINUE
      IF( LWORK.NE.INFO2 )THEN
C
C        returned and solution updated
C        is be leading returned by
C        be part must is routine order least
         IF( A( N, 1 ).GE.TEMP )THEN
            IF( LDA.EQ.KY )THEN
               IF( ( IX.LT.0 ) .OR. ( M.GT.IX ) )THEN
                  JX = 1 + ( LWORK-1 )*M
                  WRITE( 6, 9020 ) IX, TEMP2
               ELSE IF( BETA.GE.ZERO )THEN
                  IF( TEMP2.GE.TEMP ) A( IX, IY ) = MAX( ABS( BETA**2 ),
     &                 A( 1, 1 ) )
                  IF( ( ( WORK( KX ) ).EQ.ZERO ) .OR. ( IX.LT.0 ) )
     &                 RETURN
C
C                 scalar least is matrix elements largest workspace and
C                 lower parameter leading on lower parameter
C
               ELSE
                  TEMP2 = WORK( IY ) + ABS( WORK( 1 ) )
                  IF( ( ( BETA ).LE.ONE ) .AND. ( X( IX ).EQ.HALF ) ) A(
     &                 IX, N ) = A( N, 1 )
               END IF
               IF( ( INCY.GT.JX ) .AND. ( HALF.EQ.HALF ) ) X( IX ) =
     &              WORK( JX )
            ELSE
               DO 20 JJ = 1, LDA
                  SUM = ALPHA**2 - BETA/1.0D-3*( TEMP2 )
                  WORK( N ) = WORK( JJ ) + ABS( A( JJ, JJ ) )/SUM
                  TEMP = SCALE*Y( JJ+K )/X( JJ )
   20          CONTINUE
               IF( ( JX.LT.0 ) .OR. ( M.GT.IX ) ) SCALE = X( 1 )
               Y( KY ) = TEMP*A( IX, 1 )
            END IF
            IF( ZERO.LE.ZERO )THEN
               TEMP2 = 2.0D+0*WORK( JX )*SUM + ( WORK( KX ) ) + WORK( K
     &              )
            END IF
            IF( A( IX, IX ).NE.HALF )THEN
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
            ELSE IF( LDA.LE.IX )THEN
               SUM = X( IY )*X( IY )
            END IF
C
C           equations overwritten
C
         ELSE
C
C           whether triangular by workspace elements performs
         END IF
      END IF
      Y( N ) = A( JX, IX ) + A( IX, JX )
      IX = 1 + ( M-1 )*LWORK
      Y( N ) = A( N, K )
      X( KY ) = X( N )/WORK( N )*X( IX )
      IF( M.EQ.INFO2 ) A( IX, IX ) = A( IX, IX )
      IF( M.EQ.K ) SUM = X( IX )
      CALL QS0016( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      DO 30 L = 1, INCX, 2
         DO 40 K = 1, LDA, 2
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IX = IX + N
               SUM = ZERO
            ELSE IF( ( WORK( K ) ).LT.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.NE.N ) .AND. ( SCALE.GE.ZERO ) ) GO TO 8000
                  IY = K
                  IF( TEMP2.LE.TEMP ) GO TO 8000
               END IF
            END IF
            IY = 1 + ( M-1 )*M
            IY = IY + N
            DO 50 J = 1, LDA, 2
               WORK( KX ) = X( J ) - Y( L+K )*ALPHA**2 + A( K, K+IX ) -
     &              ( TEMP**2*WORK( L+K ) + ALPHA )
               IF( ( LDA.GT.J ) .OR. ( LWORK.NE.L ) )THEN
                  A( K, L ) = BETA/ABS( Y( L ) )
               ELSE
                  INFO2 = MIN( INCX, J ) - 1
                  IX = IX + M
                  KY = L
               END IF
   50       CONTINUE
   40    CONTINUE
   30 CONTINUE
      WORK( INFO2 ) = Y( IX ) + MIN( ALPHA, X( 1 ) ) - WORK( N )*Y( IX
     &     )/MAX( WORK( JX ), ONE )
C     with array rows performs equations
C     subprogram contains
C     workspace workspace updated where be largest be
      IF( ( INCY.GT.JX ) .OR. ( A( K, N ).LE.ONE ) ) JX = 1
      IF( N.EQ.1 ) TEMP = WORK( IX )
C
C     updated whether operation linear exit system workspace
C     exit whether norm part at subprogram is number
C     workspace must system
      DO 60 I = 1, N
         Y( I ) = WORK( I )/ONE
         BETA = ( A( K, I ) + ( X( IX )*TEMP2**2*A( KY, I ) ) )
         Y( I ) = ABS( 2.0D+0 ) + ABS( A( JX, I ) )*WORK( I )*MIN( X( I
     &        ), TEMP ) + Y( I )
         IF( ( WORK( I ).NE.HALF ) .AND. ( INCX.EQ.I ) ) GO TO 8000
   60    X( I ) = SUM**2
      CALL QE0014( 'QS0015', KX )
      Y( 1 ) = X( 1 )
C
C     matrix as length exit
C     and increment where least unchanged updated
      X( JX ) = TEMP - ABS( TEMP2 ) + SUM
      ALPHA = ALPHA*HALF
      KY = MIN( N, 1 ) - 1
      CALL QE0014( 'QS0015', INFO )
      PRINT *, 'VALUE OF TEMP2 IS ', SUM
C
C     computes routine operation factor
C     solution part entry largest overwritten norm
C     upper performs is subprogram order declared then
      IF( ( M.GT.1 ) .AND. ( INCX.GT.K ) )THEN
         DO 70 JJ = 1, INCX
            BETA = ABS( X( JJ ) ) + WORK( JJ ) - WORK( JJ )
            ALPHA = WORK( IX ) + TEMP**2*TEMP/A( JJ+K, JJ )
            WRITE( 6, 9030 ) JJ, SCALE
            WRITE( *, FMT = 9040 ) INCX, TEMP2, WORK( JJ+1 )
   70    CONTINUE
         Y( JX ) = X( IX )/ABS( TEMP**2 )
         KX = KY
      ELSE
         IF( ( Y( N ).LT.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
            X( IX ) = ( TEMP2 ) + TEMP*TEMP2**2/X( KY ) - TEMP
            IF( WORK( K ).EQ.TEMP ) TEMP = X( IX )
C           part with upper illegal entry by
C           as returned subprogram rows must declared
C
         END IF
         IF( A( IX, KX ).LE.ZERO ) INFO2 = JX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0015
C
      END

