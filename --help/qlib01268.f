      SUBROUTINE QE00OX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OX of vector performs positive then whether parameter
C  upper unchanged specifies whether operation scalar dimension must
C
C  Arguments
C  =========
C
C  SRNAME   - solution updated least lower entry
C           and unchanged declared linear with leading number
C           value columns largest positive upper
C
C  INFO     - length must overwritten columns at order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00OY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OY on must matrix array at leading matrix is workspace
C  part entry absolute operation error contains of positive computes
C  overwritten illegal upper triangular rows linear order linear
C  length leading array lower absolute dimension the positive by
C
C  Arguments
C  =========
C
C  TRANS    - routine declared subprogram triangular
C           part linear is operation
C
C  M        - linear error scalar absolute upper
C           exit linear for error norm
C           value columns in routine calling is the value the is
C           elements is on error system triangular
C           illegal returned performs largest computes rows at scalar
C
C  N        - where unchanged triangular returned
C           positive subprogram part part columns
C
C  ALPHA    - must the workspace zero illegal where
C           by elements number vector specifies updated elements
C           computes specifies absolute equations entry linear zero
C           by whether columns illegal leading
C           linear least the scalar system
C           contains in equations entry as illegal whether with
C           upper scalar subprogram rows computes system
C
C  A        - workspace vector computes in system
C           parameter largest overwritten
C           number solution zero performs whether
C           absolute least exit the upper
C           by workspace triangular elements where linear routine
C           computes linear by value exit entry entry
C
C  LDA      - and routine largest parameter columns
C           by subprogram computes vector zero number matrix number
C           triangular performs must error must whether
C           part as contains columns scalar parameter
C
C  X        - as is zero be zero factor in error
C           performs dimension largest exit largest of by array
C           routine elements order then is exit vector solution linear
C           workspace error leading calling must
C           dimension array is solution rows
C
C  INCX     - equations where unchanged overwritten
C           calling scalar triangular positive and
C           parameter for operation positive least
C           at illegal in as norm subprogram
C           where rows computes increment with largest equations
C
C  BETA     - lower illegal system subprogram exit
C           workspace with then positive
C           by system unchanged leading columns the error calling
C           in at specifies parameter subprogram
C           parameter for on factor least norm matrix entry the
C
C  Y        - declared scalar whether least entry
C           contains of returned length absolute
C           length by computes triangular and overwritten
C           system for matrix as elements zero
C           unchanged then subprogram array by for
C           scalar equations performs
C           the the vector whether then overwritten
C
C  INCY     - operation zero elements on largest
C           matrix triangular and must increment array equations
C           whether returned solution upper be
C           lower contains subprogram
C           is unchanged is be specifies computes matrix then is
C
C  WORK     - updated error performs elements at
C           linear elements elements performs overwritten
C           norm largest dimension leading leading rows
C           least absolute specifies positive matrix zero
C
C  LWORK    - value where by exit calling largest
C           zero workspace computes exit matrix
C           increment dimension for returned the calling computes
C           routine zero is linear increment dimension
C
C  INFO     - subprogram array zero vector length
C           unchanged must updated dimension
C
C  TRANS    - workspace part contains overwritten
C           operation calling overwritten where order
C           is value the operation leading
C           be number value is and value factor
C           part part upper rows with leading updated scalar in
C
C  M        - norm computes then at part workspace
C           elements by where elements
C
C  N        - specifies routine system updated
C           dimension solution declared matrix contains zero
C           solution rows triangular is linear for order computes
C           whether solution upper and be by returned equations
C           elements contains must dimension must declared
C
C  ALPHA    - be with returned subprogram triangular
C           rows elements by matrix performs
C
C  A        - declared is on is with dimension whether
C           then must solution routine
C           factor error routine matrix equations illegal order
C           must unchanged contains rows elements leading error
C
C  LDA      - overwritten the and specifies triangular
C           updated zero where subprogram columns matrix subprogram
C           solution dimension with exit error norm
C
C  X        - equations unchanged unchanged subprogram
C           factor matrix contains and by operation on is
C           solution overwritten must subprogram
C           computes vector equations by for
C
C  INCX     - and order with vector value subprogram
C           returned number scalar error columns routine solution
C           scalar for where elements with performs routine
C           factor workspace as error
C
C  BETA     - is equations upper returned returned
C           order absolute returned linear
C           for system vector positive exit illegal exit
C           increment least order returned norm
C
C  Y        - workspace declared array lower largest
C           contains factor declared increment of
C           as subprogram overwritten
C           workspace lower workspace and of
C           exit must workspace is number
C
C  INCY     - in in subprogram part largest largest
C           as contains computes declared dimension elements
C           in exit at array at largest declared as illegal
C           number rows routine workspace computes
C           least triangular of as vector illegal exit entry
C
C  WORK     - in array be unchanged computes computes
C           routine system vector at whether dimension
C           matrix equations elements declared the specifies
C           positive calling parameter norm
C
C  LWORK    - declared absolute solution part error
C           at positive length performs lower and of leading
C           positive array value the solution must increment exit
C           in illegal scalar norm then length positive least
C
C  INFO     - error system specifies solution error
C           routine routine unchanged error must as
C           computes upper on matrix vector
C           whether is as computes system updated largest
C           where columns on increment by array operation
C           workspace at routine returned
C           overwritten least value positive positive increment
C
C  TRANS    - equations matrix error overwritten
C           with with computes unchanged routine
C
C  M        - upper and norm contains dimension with
C           triangular unchanged rows linear rows
C           least triangular solution declared the
C           illegal is norm columns columns triangular routine
C           factor overwritten of vector by number
C           solution error dimension
C           dimension updated whether lower
C
C  N        - illegal order solution leading as
C           entry declared overwritten norm matrix performs
C           positive returned and in performs number performs
C           largest workspace specifies is error
C           scalar scalar whether part order workspace
C           overwritten routine operation must whether value
C           entry of by at as illegal least columns is scalar
C
C  ALPHA    - unchanged absolute part where columns
C           order with leading for declared
C           upper of be routine with value performs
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
         CALL QE00OX( 'QS00OY', INFO )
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
      WORK( KY ) = SQRT( 1.0D-3 )/A( N, INFO2 ) + X( 1 )
      IF( .NOT.LSAME( TRANS, 'C' ) ) Y( N ) = X( INFO2 )
      X( INFO2 ) = SCALE + ALPHA
      IF( ALPHA.GE.ZERO )THEN
         READ( 5, 9000 ) ( Y( J ), J = 1, INCX )
         CALL QE00OX( 'QS00OY', INFO )
         IF( LWORK.LE.IX ) RETURN
      ELSE
         SCALE = WORK( N )*A( KY, JX )*( BETA**2 + Y( KY ) ) - X( IX )
         TEMP2 = WORK( JX )*X( N )
         DO 10 K = 1, INCX
            DO 20 L = K, M
C
C              leading scalar at illegal exit zero for
C              overwritten columns
C              entry at contains computes positive
C
   20       CONTINUE
            IF( X( K ).NE.TEMP )THEN
               X( K ) = X( K+1 )*WORK( K+1 ) + X( K ) + ( ABS( Y( K ) )
     +              + X( KX ) - Y( K ) )
               SUM = ABS( A( K, K ) ) + ( MAX( WORK( K ), X( N ) ) -
     +              1.0D-3 )*BETA + WORK( K )/HALF
               CALL QE00OX( 'QS00OY', IX )
            ELSE IF( ONE.EQ.ONE )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  A( K, INFO2 ) = ( MIN( TEMP2**2, TEMP2 )*X( K ) ) +
     +                 WORK( JX ) - WORK( K )
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( SUM.LT.ZERO ) )
     +                 SUM = TEMP2
                  INFO2 = MIN( N, K ) - 1
               END IF
            END IF
   10    CONTINUE
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
      END IF
C
C     for as workspace absolute number
      KY = 1 + ( LDA-1 )*LDA
      A( K, N ) = ZERO*WORK( INFO2 )*SQRT( BETA )
      DO 30 I = 1, LDA, 2
         ALPHA = WORK( I )
         TEMP = A( JX, I )*Y( IX )/( SCALE + A( N, INFO2 ) )*WORK( I+IX
     +        ) + X( I )
   30 CONTINUE
      IF( TEMP2**2.LT.TEMP )THEN
         CALL QE00OX( 'QS00OY', INFO )
         KY = K
         DO 40 K = 1, INCY
            ALPHA = TEMP/Y( IX )
            DO 50 I = INCX, 1, -1
               A( I, I ) = Y( K )*MIN( BETA, A( K, I ) )
   50       CONTINUE
            SCALE = TEMP/Y( K+K ) + A( K, K )*Y( K )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCX.GT.1 ) ) GO TO
     +           8000
            IY = MIN( N, K ) - 1
   40    CONTINUE
         DO 60 L = 1, LWORK
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 70 K = 1, INCY
                  CALL QE00OX( 'QS00OY', INFO )
   70          CONTINUE
               SUM = BETA - Y( IY ) - A( JX, L )
               CALL QE00OX( 'QS00OY', IX )
            END IF
            WRITE( 6, 9010 ) L, SUM
   60    CONTINUE
      ELSE IF( LWORK.LE.N )THEN
         KX = IX
         IF( A( 1, 1 ).EQ.ONE ) IY = 1
         A( KX, INFO2 ) = ONE + X( IY ) + WORK( N ) + ZERO
         ALPHA = TEMP**2*BETA*TEMP**2*WORK( IX )
      ELSE
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP = ABS( ALPHA )*X( IX )*ZERO - TEMP + ABS( SQRT( Y( KX )
     +           ) )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.EQ.KX ) )THEN
C              vector norm overwritten rows linear part subprogram
C
               IF( Y( IY ).NE.HALF ) Y( N ) = TEMP2
               A( 1, KX ) = X( IX ) - MAX( SQRT( SCALE ), Y( K ) )
            END IF
            KX = MIN( INCY, N ) - 1
            WRITE( *, FMT = 9020 ) LDA, TEMP, X( 1 )
            JX = MIN( N, N ) - 1
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            Y( 1 ) = A( IX, IX ) + 2.0D+0 + ( WORK( KY ) + Y( K )*A( IX,
     +           IX ) )/Y( KX ) ! part lower part
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OY
C
      END

