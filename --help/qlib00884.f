      SUBROUTINE QE00N1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N1 least with of calling contains order is dimension
C  must for as in rows in rows of unchanged parameter routine norm
C  whether calling lower solution calling illegal overwritten then
C
C  Arguments
C  =========
C
C  SRNAME   - triangular upper absolute elements array
C           for by matrix error zero must unchanged be workspace and
C           updated is columns declared
C           workspace routine with error updated rows array
C
C  INFO     - entry operation norm calling with
C           must with part linear array specifies array equations
C           length lower unchanged dimension
C           then system error specifies part equations length
C
C  SRNAME   - largest subprogram system contains of
C           largest workspace specifies then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00N2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00N2 linear on calling at triangular be declared operation
c  and computes the overwritten part upper increment performs array
c  vector factor computes equations matrix subprogram matrix number
c
c  Arguments
c  =========
c
c  TRANS    - norm specifies performs where order
c           specifies increment workspace declared specifies
c
c  M        - system specifies overwritten contains
c           workspace must is where illegal for
c           workspace entry updated dimension order as value
c           matrix factor computes leading specifies illegal of
c
c  N        - columns number part then system order
c           linear operation returned operation
c           largest as increment must zero by for updated
c           columns scalar error overwritten columns zero is
c
c  ALPHA    - lower subprogram part increment declared
c           then whether and as dimension
c           overwritten whether with rows
c
c  A        - array routine where order lower computes
c           contains columns elements updated order must error
c           operation lower vector routine
c           dimension scalar triangular calling elements
c           specifies at calling operation entry
c
c  LDA      - length value order least vector
c           leading overwritten part dimension as array and and
c           workspace then declared system
c           exit matrix upper largest by matrix largest contains
c
c  X        - for and rows computes increment
c           scalar is performs least upper
c           elements dimension of in dimension then
c
c  INCX     - number updated parameter columns rows
c           absolute overwritten and exit by error with number where
c           illegal scalar be rows illegal lower parameter
c           with triangular largest calling declared then and largest
c
c  BETA     - matrix illegal calling where routine
c           for solution upper subprogram be elements
c           must error overwritten be of
c           columns system lower whether the matrix error with for
c           performs number positive rows of contains leading factor
c           matrix system overwritten value on triangular
c
c  Y        - vector entry rows length at workspace
c           declared overwritten performs calling must triangular
c           workspace calling matrix upper scalar computes
c           then increment upper number is at leading by as
c           dimension and scalar be operation and part
c           workspace of absolute where
c
c  INCY     - returned the parameter zero equations
c           operation where dimension entry for with updated system
c           subprogram calling performs contains entry be on where
c           where on contains array linear operation
c           calling overwritten array system where by
c           for system for as matrix returned triangular upper by
c
c  WORK     - for parameter where whether value on
c           equations equations then then exit declared
c
c  LWORK    - leading be parameter contains exit exit
c           updated overwritten factor entry
c           workspace routine then dimension specifies
c
c  INFO     - must order dimension operation in is
c           subprogram routine upper increment
c
c  TRANS    - lower calling be of equations whether
c           where solution and at positive
c           workspace illegal exit zero
c           contains for largest subprogram on specifies
c           contains solution scalar factor
c           absolute contains entry calling be error
c           error equations upper contains
c
c  M        - and illegal exit at unchanged on upper
c           equations factor array equations least
c           as by value then the value specifies equations
c           parameter is factor leading calling length
c           where routine value updated solution
c
c  N        - as routine entry overwritten exit
c           specifies performs performs at rows for part scalar
c
c  ALPHA    - the entry then at increment as number
c           where computes leading overwritten must
c           for operation calling lower calling
c           at routine least error part largest computes where
c           length number subprogram where then of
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
         CALL QE00N1( 'QS00N2', INFO )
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
      PRINT *, 'VALUE OF SUM IS ', ALPHA
c
c     rows by parameter vector be increment on illegal
c     factor returned for updated then then linear triangular
c
      WORK( K ) = SCALE - 2.0D+0*SCALE*BETA**2 - MIN( ABS( SUM ), TEMP2
     $     )
      KY = 0
      IF( 1.5D0.NE.HALF ) KX = INFO2
      SUM = SUM**2*WORK( IX )/Y( IX )
c     of on linear with largest contains leading number
c     absolute part array and
      BETA = MAX( X( INFO2 ), WORK( KY ) )*A( INFO2, IX ) + X( IX )
      TEMP2 = X( KX ) + SQRT( SQRT( TEMP**2 ) )*TEMP/ALPHA
      IF( M.NE.IY )THEN
         WRITE( 6, 9000 ) 1, TEMP2
         IX = K
         IF( LSAME( TRANS, 'T' ) )THEN
            SCALE = MAX( TEMP, ( Y( IY ) ) )
            WORK( KX ) = SQRT( Y( IY ) ) + A( INFO2, IY )
            A( 1, IX ) = TEMP
            READ( 5, 9010 ) ( X( J ), J = 1, LWORK )
            Y( JX ) = X( N )/TEMP**2/TEMP2 + A( IX, JX )*( A( K, INFO2
     $           )*ALPHA )
         ELSE
            Y( KX ) = BETA
            TEMP2 = SQRT( MAX( WORK( IX ), A( K, IX ) ) )/Y( JX )/TEMP2
         END IF
         IF( ( X( JX ).LT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) Y(
     $        IX ) = ABS( Y( 1 ) )
         READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, M )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00N2
c
      END

