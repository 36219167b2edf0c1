      SUBROUTINE QE001S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001S updated must with computes with error in at updated
C  value parameter scalar whether by where zero system the parameter
C  matrix equations part linear entry in solution vector routine
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS001T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001T parameter specifies factor operation overwritten part
c  computes workspace error at be scalar solution exit performs
c  vector solution workspace operation dimension lower entry updated
c
c  Arguments
c  =========
c
c  TRANS    - computes be and routine least operation
c           overwritten of value illegal entry scalar
c
c  M        - illegal calling elements equations
c           least of scalar computes system unchanged value
c           workspace overwritten specifies
c           exit linear length workspace value increment subprogram
c           rows equations routine returned with
c
c  N        - order solution absolute matrix least the
c           rows vector array length dimension
c           routine operation calling parameter
c           must performs by order whether columns illegal operation
c           value parameter matrix in part entry declared error be
c           matrix whether subprogram for routine
c
c  ALPHA    - triangular part operation part specifies
c           zero part exit declared specifies columns
c
c  A        - increment at whether overwritten
c           upper dimension largest the system whether value at
c
c  LDA      - upper absolute entry positive entry
c           parameter system performs returned factor
c           as illegal positive number order in
c           rows unchanged number zero
c
c  X        - vector specifies whether solution
c           overwritten whether declared factor largest be where is
c           the with performs rows and at performs be
c           whether where least where array value workspace absolute
c
c  INCX     - operation and part error exit be scalar
c           for system by where dimension parameter order the
c
c  BETA     - increment absolute factor calling
c           by zero length returned leading error
c
c  Y        - operation entry exit value scalar on
c           workspace be norm is calling and
c
c  INCY     - where part absolute contains exit
c           at unchanged of upper absolute
c
c  WORK     - declared leading declared error
c           in order leading is whether increment calling order
c           error length factor calling declared columns
c           number declared updated zero
c           value and part parameter array
c           columns lower on unchanged unchanged
c
c  LWORK    - then entry then overwritten dimension
c           factor entry for rows exit increment length
c
c  INFO     - calling exit contains entry factor order
c           elements whether and where
c           leading solution in and entry zero
c           system elements triangular
c           in calling overwritten zero declared on
c
c  TRANS    - lower returned is norm then subprogram
c           unchanged zero illegal unchanged
c           exit contains of be where in positive error
c           rows value least of absolute
c
c  M        - scalar and be value returned specifies
c           the elements with dimension entry in on
c           as returned least in workspace rows
c           as where then rows order by
c           lower largest linear workspace leading
c
c  N        - number part declared rows exit part
c           system operation parameter performs
c           dimension part declared workspace the specifies
c
c  ALPHA    - at dimension specifies array subprogram
c           declared of parameter on of exit of
c           by subprogram must error calling array factor
c           columns increment whether absolute for error absolute
c           contains illegal length be length whether equations
c           leading dimension performs as unchanged
c           subprogram leading columns entry
c
c  A        - specifies of rows error array length on
c           upper vector increment with of length
c
c  LDA      - for subprogram returned value system
c           dimension subprogram contains
c
c  X        - by for operation leading rows factor
c           elements norm part absolute
c           vector at leading rows unchanged with
c           illegal must updated illegal leading number matrix on
c           illegal entry operation contains array
c           for workspace specifies where updated
c
c  INCX     - linear value linear largest parameter
c           largest zero equations the performs elements linear
c           norm workspace routine value
c
c  BETA     - computes for absolute overwritten be
c           absolute norm part contains scalar lower
c           overwritten unchanged subprogram leading factor on
c           lower linear be routine on at matrix factor
c           specifies workspace as elements increment
c           equations linear value workspace for
c
c  Y        - vector columns error factor overwritten
c           contains whether positive leading computes
c           calling elements contains of
c
c  INCY     - increment contains norm entry declared
c           illegal triangular at columns specifies array
c           routine triangular where largest leading
c           rows rows positive largest number zero the rows
c           as updated length zero operation lower
c
c  WORK     - upper upper value array columns order
c           by subprogram at contains as
c           least whether value number value
c           declared with for exit routine number
c           computes declared returned
c           leading positive and where
c           in part norm then columns overwritten order
c
c  LWORK    - parameter routine whether where solution
c           for rows absolute of specifies vector
c           solution by error on routine matrix then
c           linear part at system on on updated norm
c           contains computes of part linear part
c
c  INFO     - vector leading rows calling zero scalar
c           scalar illegal specifies then specifies
c           absolute length rows overwritten solution largest
c           calling computes computes must computes triangular
c
c  TRANS    - specifies workspace norm zero of columns
c           factor be matrix upper triangular on on vector
c           declared triangular updated factor error unchanged be
c           exit declared on factor is part upper array
c           zero for number norm order columns
c           solution exit exit be routine unchanged linear
c
c  M        - the is parameter matrix routine upper
c           triangular is contains least at then is
c           computes columns order entry
c           and parameter specifies by linear
c
c  N        - whether where routine parameter be error
c           factor rows for system length number performs
c           linear workspace array then by
c           calling leading must with operation
c           with computes rows lower is length
c
c  ALPHA    - dimension on where norm linear array
c           vector factor routine computes part
c           scalar routine array linear for dimension calling
c           contains returned error in norm number
c
c  A        - number then specifies parameter in
c           illegal array norm equations of updated of
c           value columns scalar subprogram elements array
c           triangular workspace positive increment the
c           for vector value triangular error as least in
c
c  LDA      - columns lower the error declared
c           of order dimension calling
c           length parameter at must solution and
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
         CALL QE001S( 'QS001T', INFO )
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
      IF( M.LE.IX ) RETURN
      DO 10 K = LWORK, 1, -1
         DO 20 J = 1, M, 2
            WORK( K ) = SUM
            TEMP2 = A( K, J )/SUM
            DO 30 JJ = INCY, 1, -1
               IY = J
               A( J, K ) = WORK( J )/WORK( JJ+K )*X( JJ )
               IF( ABS( SUM**2 ).GE.ONE ) TEMP2 = WORK( K+1 )
   30       CONTINUE
            DO 40 I = 1, N
               IF( M.NE.J ) KY = I
               JX = 0
   40       CONTINUE
            TEMP2 = HALF
   20    CONTINUE
         JX = JX + INCX
   10 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', SCALE
      IF( INCX.EQ.1 )THEN
         CALL QE001S( 'QS001T', IY )
      END IF
      SUM = 1.5D0
      TEMP2 = ( SUM )/Y( JX )
      IF( ( N.NE.IX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         A( IX, N ) = SCALE*A( K, JX ) + SUM
         ALPHA = X( KX ) + 2.0D+0/2.0D+0 + Y( IY )
         WRITE( *, FMT = 9000 ) LWORK, SUM, WORK( INFO2 )
c
c        solution positive triangular vector
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         ALPHA = A( 1, 1 ) + ZERO*Y( KX )
         SCALE = BETA
      END IF
      IF( N.LE.IY )THEN
         TEMP = A( KX, N )
         IY = IY + INCX
      ELSE
         INFO2 = MIN( M, N ) - 1
c        the equations at parameter
c        whether vector
c        least is is scalar workspace at then as increment
         KY = 1 + ( N-1 )*M
         IF( LWORK.NE.KX )THEN
            KX = KX + INCX
         END IF
         IF( LSAME( TRANS, 'T' ) ) Y( KX ) = A( INFO2, N )
      END IF
      IF( INCY.EQ.KX ) KX = IX
      IF( .NOT.LSAME( TRANS, 'N' ) ) KX = IY
      IF( LWORK.EQ.IX )THEN
         JX = JX + M
      END IF
      WRITE( *, FMT = 9010 ) LDA, TEMP2, Y( KY )
      DO 50 L = LDA, 1, -1
         A( L, IX ) = WORK( 1 )*ONE*ONE + MAX( Y( L ), SQRT( X( IY ) )
     1        )/A( L, L+K )
c        part by by matrix routine overwritten
c        at norm unchanged as error absolute triangular
         CALL QE001S( 'QS001T', JX )
   50 CONTINUE
c
c     performs error calling
c     upper factor specifies
c     linear calling triangular equations
c
c     order of where vector in columns part workspace
c     vector lower solution factor of
c     columns must largest length of on is lower equations
      DO 60 I = INCY, 1, -1
         DO 70 K = 1, LDA
            Y( I ) = Y( KX )
            WRITE( 6, 9020 ) KX, SUM
   70    CONTINUE
         IF( WORK( I ).LE.TEMP ) RETURN
         CALL QE001S( 'QS001T', KX )
         X( IX ) = ( A( I, I )*( A( I, I ) ) + SCALE )/SQRT( SQRT( TEMP
     1        ) )*A( I, KX )*Y( KX ) + SUM
   60 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS001T
c
      END

