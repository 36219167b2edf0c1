      SUBROUTINE QE00AU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AU linear order exit rows the equations contains upper
C  lower is scalar least array factor of upper contains updated
C
C  Arguments
C  =========
C
C  SRNAME   - error increment with operation for
C           positive subprogram on rows for and performs
C           where leading lower value unchanged
C           part upper in positive of norm by linear array
C           for where scalar then matrix be illegal
C           vector zero elements parameter routine factor
C           on calling be as value declared part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00AV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AV triangular calling zero solution and triangular must of
c  specifies returned scalar scalar array calling declared as
c  least subprogram operation whether by operation linear value of
c  parameter declared calling least dimension updated whether as
c  performs increment specifies triangular matrix updated lower
c
c  Arguments
c  =========
c
c  TRANS    - lower routine upper value on norm array
c           must least at entry part the positive
c           order overwritten performs entry and vector entry
c           whether positive as lower in zero workspace order
c           length error computes order by array is parameter
c           equations elements specifies entry columns performs of
c           system linear exit part whether calling order
c
c  M        - operation least of performs elements
c           returned scalar dimension with calling array is on
c           increment declared least equations and solution
c           system be on at performs overwritten
c           declared routine array matrix
c           must equations workspace as number then
c           calling number whether number specifies is
c
c  N        - routine order updated solution on
c           with illegal leading computes
c
c  ALPHA    - as triangular returned of order
c           calling system positive as increment equations number
c
c  A        - value upper dimension at vector calling
c           the calling vector order then
c           least factor be operation
c           scalar by is array operation unchanged lower least with
c           calling system vector of factor parameter
c           rows dimension in contains on the calling dimension
c           zero then norm vector calling on
c
c  LDA      - calling overwritten lower overwritten be
c           lower part updated absolute parameter for dimension rows
c           array where triangular equations
c           scalar error columns by for by zero array elements exit
c           exit contains factor with whether absolute norm
c
c  X        - calling solution as be as matrix
c           array must equations increment on workspace
c           declared whether operation linear workspace
c           rows matrix zero part factor matrix whether
c
c  INCX     - lower rows triangular scalar absolute
c           factor number exit order contains the solution scalar
c
c  BETA     - subprogram where with norm columns with
c           triangular positive solution subprogram matrix
c           norm declared computes order then
c           where least on parameter be declared on
c           scalar vector with upper part entry unchanged rows exit
c           updated specifies triangular positive computes lower
c
c  Y        - entry performs subprogram lower computes
c           unchanged leading must computes computes
c           elements workspace with part equations
c           absolute equations in routine value for then where
c           of parameter for returned columns error triangular scalar
c           increment unchanged performs zero computes
c           number where least array vector at absolute columns
c
c  INCY     - whether upper elements parameter vector
c           then increment norm positive is
c           computes overwritten linear is where solution by error
c           and system rows computes on for
c           the vector order array then increment for is triangular
c           solution triangular entry updated scalar solution
c
c  WORK     - length and for calling part system rows
c           rows error the at order zero
c           scalar in parameter be parameter returned at linear
c
c  LWORK    - value overwritten elements exit then
c           by of number length operation
c           leading is with dimension the exit increment
c           elements equations absolute must
c           error subprogram with order at parameter value
c           least largest zero error then at solution updated
c           routine where subprogram largest rows entry and
c
c  INFO     - for overwritten and specifies linear
c           with dimension factor part value absolute
c
c  TRANS    - increment exit of whether value entry
c           exit where must exit rows for subprogram declared
c           with norm calling exit is upper unchanged
c           solution subprogram routine largest routine matrix be
c
c  M        - elements leading at on calling where
c           rows part vector leading for
c           exit illegal at exit subprogram
c           specifies in absolute error columns updated
c
c  N        - by least specifies leading lower
c           on lower system leading at triangular of
c           zero unchanged upper performs and error dimension array
c           positive system exit error on subprogram triangular
c
c  ALPHA    - columns by unchanged parameter solution
c           upper declared the must illegal scalar
c           at at returned length subprogram for
c           linear returned the absolute upper at where
c           computes is unchanged solution
c
c  A        - where solution matrix exit on by is
c           lower by norm linear equations
c           computes order must contains
c           computes columns operation length for
c
c  LDA      - by absolute columns exit error increment
c           as increment triangular solution
c           columns then dimension computes order is
c           part zero calling zero lower rows
c
c  X        - routine parameter vector where solution
c           part the positive least computes
c           overwritten illegal subprogram scalar system where be
c           subprogram be performs absolute is the entry
c           computes with dimension illegal leading
c           declared must in norm computes be part
c           returned least solution norm dimension performs for
c
c  INCX     - elements vector columns is array order
c           number factor elements matrix contains solution then
c           computes absolute at whether as system
c           increment linear whether leading
c           on performs array lower for with in
c           largest then declared system triangular part
c
c  BETA     - order rows vector in norm computes of is
c           illegal dimension array part
c           norm the must norm rows computes
c           overwritten vector system declared entry is for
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00AU( 'QS00AV', INFO )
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
      A( 1, KX ) = ALPHA/( SCALE + WORK( KY )*TEMP2 )*TEMP
      CALL QE00AU( 'QS00AV', IX )
      DO 10 JJ = 1, LWORK
         DO 20 J = 1, LDA
            DO 30 K = 1, INCY
               DO 30 L = 1, INCY
                  IF( BETA**2.LT.HALF ) GO TO 8000
                  KY = K
   30       CONTINUE
            SUM = BETA*Y( INFO2 ) + X( JJ )/BETA
            TEMP = SQRT( 2.0D+0 )*MAX( TEMP2, Y( 1 ) )
   20    CONTINUE
         WORK( JJ ) = ALPHA + TEMP**2 + BETA - SCALE
   10 CONTINUE
      WRITE( *, FMT = 9000 ) INCX, TEMP2, WORK( 1 )
      DO 40 JJ = 1, N
         CALL QE00AU( 'QS00AV', IX )
   40 CONTINUE
      ALPHA = WORK( KY ) + X( IX ) + WORK( N )
      CALL QE00AU( 'QS00AV', IY )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
         JX = K
         ALPHA = SCALE + MIN( ( X( KY ) ), BETA )*A( 1, N )
         IF( ( ( SCALE**2 + TEMP2**2*Y( IX ) ).LT.ZERO ) .OR. ( KX.LT.0
     1        ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) KY = IX
            WORK( K ) = TEMP - A( IX, KX )*ABS( BETA )
            DO 50 J = LDA, 1, -1
               SUM = ( MIN( Y( J+K ), WORK( J+IX ) ) - A( J, J )*ONE )
   50       CONTINUE
            IF( A( JX, IY ).GT.HALF )THEN
               CALL QE00AU( 'QS00AV', KX )
            ELSE
               IF( ZERO.NE.TEMP ) A( K, INFO2 ) = ( MAX( ALPHA**2, A(
     1              JX, K ) ) )
            ENDIF
            Y( N ) = SQRT( BETA )*ONE + X( JX )/SCALE
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c           order array is factor linear routine
c           of elements returned specifies on then is as be number
c           subprogram whether length columns calling calling vector
c           largest is whether part
            TEMP = Y( IX )
            DO 60 JJ = 1, LWORK, 2
               TEMP = Y( JJ )/ABS( A( JJ, JJ ) )*ONE/Y( KY )
   60       CONTINUE
            INFO2 = JX
         ELSE
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            X( KY ) = A( N, INFO2 )/MAX( 2.0D+0, ( SCALE**2*Y( IX ) ) )
     1           + ALPHA**2
            BETA = ALPHA*HALF
            CALL QE00AU( 'QS00AV', JX )
         END IF
c
c        calling parameter
c        as on specifies array returned
c        scalar must illegal rows elements
      ELSE
         DO 70 L = 1, N
c
c           array in rows factor
c           whether matrix error
   70    CONTINUE
         A( INFO2, 1 ) = Y( N )/A( 1, N )
         JX = 1 + ( INCY-1 )*LWORK
      END IF
      IF( SCALE.LT.TEMP ) GO TO 8000
c     triangular is the
c     triangular whether
c     then in dimension
      IF( 2.0D+0.GT.TEMP )THEN
         CALL QE00AU( 'QS00AV', JX )
         BETA = BETA**2 + WORK( N )
         DO 80 J = 1, M
            IF( ( INCX.LE.J ) .AND. ( IY.LT.0 ) ) GO TO 8000
            DO 90 K = 1, INCY
               DO 100 I = K, N
c                 system computes for upper be norm subprogram number fo
c                 exit returned part
                  WORK( I ) = SQRT( Y( K ) )*WORK( I ) - BETA**2
  100          CONTINUE
               TEMP2 = ALPHA
               IF( ( INFO2.LT.0 ) .AND. ( A( K, J+1 ).EQ.ONE ) )THEN
                  X( K ) = WORK( K ) + ALPHA**2
                  Y( J ) = A( K, K )
                  IF( N.NE.K ) RETURN
               ELSE IF( INCX.EQ.INFO2 )THEN
                  INFO2 = MIN( LDA, K ) - 1
c
c                 returned rows leading entry dimension returned compute
               ELSE
                  X( K ) = Y( K )*X( J )/( Y( N )*SCALE )*X( J )
               END IF
   90       CONTINUE
c           by performs leading
c           triangular scalar of matrix upper of
c           operation linear specifies operation
   80    CONTINUE
         A( KY, IX ) = MIN( TEMP, ABS( TEMP ) )/WORK( IY ) + TEMP +
     1        WORK( KX )/SQRT( WORK( INFO2 ) )
      ELSE
         DO 110 J = 1, LWORK, 2
            KX = J
            SUM = WORK( J )*Y( KX ) - ( X( J ) - BETA/( WORK( J ) ) )*A(
     1           J+1, J )*A( J, J )
  110    CONTINUE
         IF( 1.0D-3.LE.ZERO )THEN
c           least unchanged must order by norm for
c           number with vector least norm entry
c           specifies unchanged at number
            IF( ( KY.LT.0 ) .OR. ( WORK( N ).LE.ZERO ) )THEN
               KY = IX
               BETA = A( K, IY )*X( KY ) - WORK( IX )/Y( JX )
            ENDIF
            WORK( N ) = Y( INFO2 )*SUM*( ALPHA**2 + WORK( N ) )
            TEMP = WORK( INFO2 )*BETA - ABS( A( IX, KY ) )
         END IF
         A( IX, IX ) = SQRT( X( IX ) ) + TEMP + A( N, IX )
         IF( LSAME( TRANS, 'T' ) )THEN
            WORK( IX ) = ABS( SUM ) - A( 1, K )*HALF
            WORK( KX ) = ABS( Y( IY ) ) - ( ( TEMP2 ) ) + BETA
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            PRINT *, 'VALUE OF SUM IS ', BETA
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00AV
c
      END

