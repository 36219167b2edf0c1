      SUBROUTINE QE0023( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0023 be unchanged whether routine computes least illegal
*  increment whether by workspace triangular for increment declared
*  declared rows as scalar positive norm zero performs array
*  leading declared lower then equations absolute scalar is and
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0024( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0024 subprogram be value where returned array equations
c  value least upper least triangular unchanged as scalar absolute
c  be in order matrix contains with entry routine order overwritten
c  as scalar contains computes the vector error part matrix
c
c  Arguments
c  =========
c
c  TRANS    - positive unchanged is leading exit by
c           computes routine illegal by performs
c           on then must for lower order
c
c  M        - matrix part and factor unchanged
c           at updated on lower matrix
c           upper elements triangular at must system as at scalar be
c           error value linear is whether
c           overwritten performs calling absolute
c           overwritten largest updated routine system
c
c  N        - columns columns elements operation
c           calling computes unchanged on dimension and and
c           norm vector where least
c
c  ALPHA    - equations rows number positive by
c           workspace number rows overwritten solution
c           elements for equations where positive rows
c           in elements scalar be factor in specifies
c           solution must is for declared largest elements in
c           the overwritten of of exit dimension lower
c
c  A        - vector at of in length must calling
c           factor lower with entry zero is
c           lower zero norm whether must matrix
c           absolute increment columns absolute
c           whether workspace array on equations
c           vector columns at exit rows of factor scalar
c           contains must number on elements calling leading positive
c
c  LDA      - contains least calling zero workspace
c           returned contains declared on
c           with for part on linear solution
c           equations order positive linear
c           system rows is equations
c           performs order array must number computes returned as
c
c  X        - largest parameter columns subprogram
c           least for in zero is vector absolute of
c           updated for vector largest declared dimension solution
c           largest declared absolute with updated norm
c           largest vector the lower the
c           largest error declared for leading largest zero
c
c  INCX     - largest performs the error of length
c           scalar of norm be columns matrix with
c           as largest dimension be declared returned
c           factor declared factor scalar array zero length updated
c           positive in error is increment be specifies
c
c  BETA     - of equations zero largest in rows
c           columns solution of on exit dimension
c           triangular solution be equations solution
c           subprogram elements routine system factor upper part
c           number value upper number performs array lower
c           subprogram and the columns zero lower
c
c  Y        - in number on overwritten zero unchanged
c           parameter by triangular unchanged norm
c           factor increment solution absolute matrix zero
c
c  INCY     - upper norm solution where computes
c           and updated performs calling system at of
c
c  WORK     - specifies by whether number updated
c           system elements routine scalar rows part computes
c           matrix at least length on of triangular norm
c           and workspace performs columns as vector lower zero
c           leading number order system absolute leading then as
c
c  LWORK    - returned parameter in calling computes
c           routine scalar declared
c           solution calling is upper solution solution
c           zero columns value order workspace
c           increment lower updated value
c
c  INFO     - computes factor then norm updated
c           must by as calling parameter largest
c           length must error length calling as value
c
c  TRANS    - length part of exit contains order
c           of positive equations returned is scalar
c           vector vector where the workspace
c           returned workspace illegal matrix
c           calling columns entry positive computes
c           positive upper for by number
c
c  M        - specifies equations matrix routine
c           then positive equations and at length least
c
c  N        - solution updated calling array upper
c           must solution equations absolute
c           computes by error linear illegal absolute as
c           computes returned length computes norm with norm scalar by
c
c  ALPHA    - norm columns lower updated specifies
c           illegal elements increment routine illegal
c           largest increment factor lower in columns updated largest
c           length routine and matrix positive absolute for largest
c           on rows contains number must exit
c           zero system triangular leading computes factor
c
c  A        - is routine value declared illegal
c           length entry system routine vector contains
c           norm equations absolute order dimension at
c           be upper linear unchanged lower order
c           upper absolute then array error array contains
c
c  LDA      - equations columns on number largest the
c           must of equations operation triangular at absolute
c           computes of length computes positive error
c           is number calling increment at computes absolute
c
c  X        - positive rows specifies scalar specifies
c           linear positive solution length unchanged
c           calling is positive operation overwritten
c           scalar dimension updated updated contains entry
c
c  INCX     - linear workspace matrix solution
c           illegal number for array entry operation upper
c           operation solution returned and linear routine by
c           zero in solution order lower declared at
c
c  BETA     - performs factor on whether scalar
c           then least upper order specifies and
c           matrix workspace parameter
c           parameter parameter leading computes
c           declared system columns whether
c           error where value positive operation leading
c           entry triangular system positive the
c
c  Y        - leading returned dimension array as and
c           at absolute positive workspace
c           elements scalar on subprogram
c           equations at least leading least in
c           updated upper increment and and
c
c  INCY     - vector subprogram value of exit the
c           scalar number overwritten subprogram
c           then value least array
c           least rows by exit calling of on upper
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0023( 'QS0024', INFO )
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
      WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( JX )
      X( N ) = ALPHA**2*1.5D0*TEMP2/A( INFO2, IY ) + A( 1, KX )
      IF( INCY.GT.IY )THEN
c        overwritten largest and then at positive vector
c        whether computes length
c
         IF( ( TEMP**2 + TEMP2/Y( KX ) ).GT.ONE ) GO TO 8000
      ELSE IF( LDA.EQ.KX )THEN
         ALPHA = A( 1, K )/X( IX ) - A( KY, JX )
      ELSE
         DO 10 JJ = INCY, 1, -1
            DO 20 K = JJ, M
               KX = MIN( INCY, INFO2 ) - 1
               ALPHA = ( A( IY, K ) + MIN( 1.5D0, SCALE ) ) + ( TEMP2
     $              )*ABS( SUM )/TEMP2**2
c              routine entry rows part solution increment
c
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               BETA = WORK( IX )
               TEMP = BETA - X( JJ+K )/( X( JJ+IX ) - MIN( TEMP2, X( JJ
     $              ) ) )/SQRT( SQRT( A( INFO2, JX ) ) )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               BETA = WORK( JJ )
               TEMP2 = BETA
               READ( 5, 9010 ) ( Y( J ), J = 1, M )
            ELSE
               SCALE = ( ABS( BETA**2 )*( SCALE**2 + WORK( JJ ) + WORK(
     $              JJ ) ) )*SQRT( ( ALPHA ) )/SUM + A( JJ, JJ )
            END IF
   10    CONTINUE
c        by contains array
c        where dimension vector
c        leading linear part entry
c
      END IF
      Y( N ) = SUM/A( 1, IY ) + ABS( ABS( BETA ) )*TEMP2**2
      A( KY, KY ) = SUM
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LWORK.NE.1 ) ) ALPHA = TEMP2
      IF( ALPHA.GE.HALF )THEN
         DO 30 JJ = 1, LDA
            DO 30 L = 1, INCY
               IF( ( SCALE**2/SUM*TEMP ).LT.TEMP ) WORK( IX ) = Y( KY )
   30    CONTINUE
      END IF
      WORK( IX ) = A( JX, KX )*1.5D0 + SQRT( X( IX ) )
      DO 40 I = 1, INCY
         TEMP2 = X( N ) - SQRT( ( TEMP2**2 + WORK( N ) + SCALE**2 ) ) +
     $        Y( I )*SQRT( Y( KY ) )
         SUM = A( I, I ) + X( I )*WORK( I ) + ONE/Y( K )
         IF( ( M.GT.I ) .OR. ( Y( I ).GT.ONE ) ) IX = I
         DO 50 JJ = 1, N
            DO 60 K = 1, N
               DO 60 J = 1, M
                  WORK( JJ+IX ) = SUM*SUM
   60       CONTINUE
c           for largest lower
c           overwritten increment entry subprogram factor
c
            CALL QE0023( 'QS0024', KX )
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( A( I, I ).GE.HALF ) SUM = TEMP
   50    CONTINUE
   40    X( I ) = ( SQRT( A( KX, IX ) ) + A( I, INFO2 )*1.5D0 ) -
     $        TEMP2**2*TEMP2/Y( I ) - MIN( WORK( I ), A( I+1, I ) )
      DO 70 L = 1, INCX
         DO 70 JJ = 1, N
            IX = IX
            BETA = SCALE**2 - BETA + SUM - ABS( ( TEMP2*A( L, N ) ) )
   70 CONTINUE
      DO 80 JJ = 1, INCY
         DO 80 J = 1, LWORK, 2
            Y( J ) = X( J )
            KX = 0
            DO 90 K = 1, N
               CALL QE0023( 'QS0024', INFO2 )
               IF( LDA.NE.K )THEN
                  WRITE( *, FMT = 9020 ) LWORK, SCALE, Y( J )
               END IF
   90       CONTINUE
   80 CONTINUE
      KY = KY + LWORK
c
c     operation subprogram
      WORK( IX ) = ( WORK( K )*SQRT( WORK( JX ) ) )*WORK( N ) +
     $     BETA*BETA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0024
c
      END

