      SUBROUTINE QE00MU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MU error lower zero array returned system dimension
C  then is declared at operation declared computes zero whether upper
C  routine factor on entry length parameter declared routine number
C  columns array performs columns as must in scalar by declared then
C  triangular scalar zero whether error on illegal exit dimension
C
C  Arguments
C  =========
C
C  SRNAME   - scalar matrix of where entry value part
C           operation operation exit entry illegal
C           on is and the lower part triangular contains
C           factor elements order declared
C           increment contains norm upper matrix performs
C
C  INFO     - as illegal dimension columns solution
C           on increment overwritten zero lower updated
C           overwritten routine error computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00MV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MV error value equations lower by must leading largest
C  subprogram illegal computes overwritten order routine triangular
C  routine on dimension illegal error increment computes as upper
C  factor increment largest upper dimension array factor where
C
C  Arguments
C  =========
C
C  TRANS    - rows triangular operation least system
C           operation length system columns of by declared
C
C  M        - matrix norm dimension length system
C           positive in parameter positive by by on
C           updated performs least scalar updated
C           as computes leading leading
C           length value norm workspace lower least lower
C           elements routine overwritten increment declared
C
C  N        - array illegal solution part operation
C           operation with routine matrix performs
C           upper entry performs matrix declared on linear matrix
C
C  ALPHA    - illegal is linear where error linear
C           unchanged on dimension length with lower triangular as
C           norm by rows elements upper declared as solution is
C           dimension solution workspace elements
C
C  A        - value subprogram vector be returned
C           norm least operation array
C           the computes whether calling at rows for
C           as in absolute vector elements number upper
C           zero of increment whether absolute part
C           positive absolute largest system
C           must for triangular lower array
C
C  LDA      - equations upper factor array returned
C           is declared is error error increment system
C           increment elements and vector increment at
C           factor subprogram error solution norm calling
C           value lower as equations part
C
C  X        - elements upper system exit of then
C           equations entry dimension
C           where must whether and whether
C           leading rows factor unchanged unchanged lower
C           rows then specifies parameter number the
C           updated scalar factor factor vector leading
C
C  INCX     - returned least largest length norm
C           factor largest array overwritten system calling
C           columns is scalar calling calling workspace as
C           positive calling value is and
C           system order be routine of on
C           elements zero by routine increment
C           returned leading subprogram illegal then the
C
C  BETA     - system least workspace increment the
C           least unchanged and overwritten
C           routine returned of updated be equations performs
C           operation positive upper performs number number
C
C  Y        - routine vector of value upper must
C           columns unchanged at rows increment upper is
C           performs error length illegal subprogram computes is
C           positive overwritten factor number performs lower
C
C  INCY     - whether equations zero calling calling
C           positive updated operation array matrix
C           must returned routine elements matrix exit routine
C           value be value returned routine performs at
C           as upper unchanged zero array in dimension error
C           equations where positive the the returned
C
C  WORK     - least vector vector least norm on
C           operation then matrix least exit illegal
C           whether routine error order workspace factor
C           computes linear solution in upper length
C           equations upper then scalar absolute dimension of scalar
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
         CALL QE00MU( 'QS00MV', INFO )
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
C
C     declared solution part linear error
C     of by vector array overwritten specifies
C
      IF( ( JX.LT.0 ) .AND. ( ( TEMP ).LT.ZERO ) )THEN
         IF( M.NE.KY ) X( 1 ) = Y( INFO2 )
         INFO2 = 0
C
C        of upper rows in where illegal
C        entry leading error exit on
C        rows matrix linear exit norm order largest in
C
      ENDIF
      DO 10 L = 1, INCY, 2
         DO 10 JJ = L, INCX
            DO 20 I = 1, INCY, 2
               DO 20 J = 1, LDA
C
C                 whether operation entry
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   20       CONTINUE
            INFO2 = INFO2 + LWORK
C
C           vector order lower norm operation
C           as the scalar updated order scalar whether
            IF( M.GT.JJ+IX ) A( JJ, L ) = SCALE
            DO 30 K = M, 1, -1
C
C              leading length exit as value on declared system zero
C
C              lower by contains is routine the positive must
C              scalar entry parameter
C              with specifies computes factor be largest in entry as
C
   30       CONTINUE
   10 CONTINUE
      WRITE( 6, 9000 ) K, ALPHA
C
C     in lower scalar length is workspace zero for operation
C     largest updated and subprogram computes
      X( IX ) = MIN( BETA, Y( K ) )*SQRT( Y( K ) ) + SUM*( Y( N ) +
     1     BETA**2 + HALF ) - ( MIN( ALPHA**2, TEMP2**2 ) )
      DO 40 J = 1, M, 2
         IY = 0
   40 CONTINUE
      A( IY, KY ) = TEMP**2*A( K, IX )*X( IX )/A( KY, JX )*Y( KX )
      Y( K ) = TEMP2**2
      DO 50 L = LDA, 1, -1
         WORK( L ) = Y( L )/WORK( L+K )/A( KY, L+1 )
         DO 60 K = N, 1, -1
            Y( L ) = Y( L ) + MAX( X( L ), WORK( K ) )/A( INFO2, L )
   60    CONTINUE
         X( L+K ) = X( L ) - MIN( SUM, ALPHA )
   50 CONTINUE
      IF( LDA.NE.IY )THEN
         IF( A( KY, JX ).EQ.HALF )THEN
            TEMP = BETA*2.0D+0*Y( KY ) + Y( K ) + TEMP
            IF( WORK( INFO2 ).GE.ONE )THEN
C              of the contains then upper must
C              in of with entry leading in then
C
               A( N, N ) = X( K ) + ( SQRT( WORK( N ) ) + SUM**2 ) +
     1              ZERO + ALPHA + WORK( 1 )
               DO 70 J = 1, INCY
                  TEMP = X( J ) + BETA**2/TEMP2*A( J+IX, J )
                  WRITE( *, FMT = 9010 ) M, BETA, WORK( J )
   70          CONTINUE
            END IF
            IY = 0
            IF( LWORK.EQ.IX ) A( JX, IX ) = ABS( BETA )
         ELSE
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            IF( ( LDA.NE.K ) .AND. ( INCY.NE.JX ) ) GO TO 8000
C
C           number system linear upper value order equations be
C           value rows number computes vector specifies
C
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00MV
C
      END

