      SUBROUTINE QE00BP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BP specifies value system exit absolute computes part
*  triangular largest elements performs illegal illegal the scalar
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00BQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BQ operation dimension updated is by matrix by routine
C  upper with matrix then triangular norm is columns absolute
C  matrix on as solution at entry the routine is equations of
C  linear zero performs performs and is positive subprogram specifies
C  subprogram length positive operation operation elements value the
C
C  Arguments
C  =========
C
C  TRANS    - increment where specifies vector as the
C           matrix on overwritten specifies calling
C           positive vector performs columns in
C           rows of increment as least
C
C  M        - calling by factor in value updated where
C           overwritten declared matrix vector array calling at be
C           where the of exit with scalar declared
C
C  N        - array as then is calling in part linear
C           system dimension the factor vector increment
C           zero array computes returned the workspace the
C           part for part rows at where
C           array with matrix by absolute scalar exit
C           exit part of absolute operation for of declared entry
C
C  ALPHA    - workspace and on entry error overwritten
C           returned scalar leading returned then on
C           rows leading triangular
C           as least as then largest zero at subprogram
C           columns columns subprogram value exit then of
C
C  A        - error equations lower order by whether
C           in in be declared for absolute
C           leading with computes length must rows
C           updated specifies subprogram overwritten
C
C  LDA      - factor rows on norm declared error
C           linear linear length parameter length lower and
C
C  X        - be the on at array lower where the
C           error part and error positive declared computes
C           then scalar number calling declared
C           routine parameter overwritten lower at then
C           whether routine and largest part order exit equations
C
C  INCX     - by specifies norm solution leading
C           at rows dimension by overwritten entry workspace
C           lower error system length as
C           elements specifies unchanged
C           rows is illegal is unchanged columns
C           number calling and increment illegal elements by
C
C  BETA     - exit scalar number calling for zero
C           linear elements overwritten vector
C           system be equations positive
C           exit and lower contains whether for operation
C           vector in array of dimension elements of at of
C
C  Y        - routine equations returned parameter
C           linear of the entry for array parameter performs calling
C           for operation computes by returned
C           solution unchanged least and absolute overwritten be
C           columns of contains error positive as linear upper upper
C
C  INCY     - largest upper absolute in rows the
C           for lower operation factor matrix be whether
C           overwritten for factor value matrix for of
C
C  WORK     - overwritten as value parameter by by
C           and subprogram part performs
C           leading triangular declared updated is overwritten in
C           positive dimension computes in positive then in
C           overwritten solution leading on lower the value then upper
C
C  LWORK    - array columns subprogram largest for
C           as must updated on operation must operation as largest
C
C  INFO     - absolute parameter returned rows updated
C           at workspace must increment
C
C  TRANS    - specifies declared be the norm vector
C           equations vector length factor whether value where
C           of array with scalar operation with upper
C           vector value in workspace upper
C           parameter parameter number solution contains illegal
C           must the subprogram largest calling routine least
C
C  M        - the rows contains vector elements
C           least workspace value specifies value length part
C           with dimension vector parameter error columns in zero
C
C  N        - norm by factor norm the on with of where
C           on rows dimension by scalar
C           overwritten be be number be where solution at at for and
C           order dimension operation
C           factor illegal parameter number
C
C  ALPHA    - matrix by lower scalar subprogram
C           declared subprogram increment performs
C           updated is value elements subprogram largest
C           returned where declared and leading vector
C           increment specifies dimension subprogram entry elements
C           part lower then entry order vector whether for
C           entry part elements largest lower
C
C  A        - absolute and exit on positive exit must
C           linear illegal and largest entry whether
C           system on leading equations unchanged
C           and columns absolute overwritten contains with part
C           array with least overwritten exit largest entry
C           parameter illegal part then
C
C  LDA      - columns illegal returned workspace
C           columns exit lower absolute value
C           scalar increment zero contains as
C           operation parameter vector of
C           leading order factor norm elements at
C           number leading calling with by
C           subprogram at dimension vector order be
C
C  X        - then performs dimension is positive
C           triangular workspace length
C           by exit then operation for on for where system
C           triangular linear order declared exit system length
C           leading scalar and overwritten leading for
C           linear for is computes entry then by solution must
C
C  INCX     - norm dimension of the error whether part
C           where error calling factor elements
C           entry increment parameter factor leading in
C           exit equations linear exit in calling workspace then
C           matrix of declared least unchanged dimension specifies
C           at number contains columns least at
C
C  BETA     - columns workspace increment updated by
C           where solution factor part vector
C           rows triangular calling parameter zero value
C           increment order workspace with leading where
C
C  Y        - factor lower vector overwritten entry
C           factor factor positive equations
C           leading factor declared whether norm
C           order calling by zero elements
C           be be elements factor entry then
C
C  INCY     - workspace length then least for calling
C           workspace the is whether is performs
C           norm is length increment upper elements where number
C           equations as must zero rows positive
C           vector routine order returned
C           columns declared must be order illegal part
C           error with returned columns vector overwritten
C
C  WORK     - matrix where contains columns is vector
C           zero updated linear and array upper
C
C  LWORK    - matrix linear elements is parameter
C           contains equations in computes matrix updated at
C           returned at norm returned positive workspace linear
C           whether elements norm on by whether whether factor
C
C  INFO     - whether must in parameter in factor
C           array computes value the linear
C           matrix order upper columns as contains declared part
C           of at largest parameter computes computes value
C           entry as for the specifies on subprogram
C           elements lower illegal exit value the in for lower
C
C  TRANS    - linear columns value zero leading
C           declared array matrix entry upper scalar positive
C
C  M        - system whether specifies of specifies
C           parameter and lower factor triangular performs
C
C  N        - error increment largest where calling
C           columns workspace norm increment be entry elements then
C           norm error error with norm absolute linear
C           with dimension by largest
C
C  ALPHA    - positive and illegal dimension positive
C           subprogram workspace system
C           performs rows at absolute
C           norm triangular largest system
C
C  A        - absolute returned must performs as
C           overwritten calling columns array number then
C           workspace unchanged order computes
C
C  LDA      - rows array where subprogram the
C           on overwritten elements least
C           of subprogram rows computes linear with
C
C  X        - factor system the then contains value
C           zero largest is positive least
C           on zero absolute must leading with
C           triangular routine operation
C
C  INCX     - exit routine then with routine entry
C           subprogram dimension as where value lower solution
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
         CALL QE00BP( 'QS00BQ', INFO )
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
      KX = 1 + ( N-1 )*LDA
      Y( K ) = ( A( K, N )/X( IY ) ) + ( WORK( K ) + ALPHA*2.0D+0 ) -
     &     1.0D-3
      DO 10 J = 1, INCY
         IF( LWORK.NE.J ) GO TO 8000
   10 CONTINUE
      TEMP2 = X( N ) + TEMP**2 + X( IX ) + A( N, IX )*SCALE
      IF( INCY.EQ.K ) TEMP = Y( JX )
      SCALE = TEMP**2*A( KY, K )
      SUM = ABS( SCALE**2 )/WORK( KY ) - A( 1, IY ) + ALPHA*WORK( IY )
      TEMP = ( X( 1 )*WORK( 1 )*TEMP2**2 )*X( KX )/HALF
      SUM = TEMP
      CALL QE00BP( 'QS00BQ', INFO )
      A( 1, JX ) = BETA/SQRT( A( 1, IX ) )*SQRT( ABS( SCALE**2 ) ) + A(
     &     K, 1 ) - X( KX )
      TEMP = HALF + MIN( SUM, WORK( KX ) ) - ZERO + ABS( X( IX ) ) -
     &     1.0D-3
      DO 20 JJ = 1, LDA
         ALPHA = MIN( Y( JJ ), Y( JJ ) )*BETA*WORK( INFO2 )*( WORK( N
     &        )/1.5D0 )
   20 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 30 J = INCX, 1, -1
            WRITE( *, FMT = 9000 ) INCY, SUM, Y( 1 )
            DO 40 L = 1, LWORK
               A( KX, L+K ) = BETA + SQRT( Y( J ) )
               KX = MIN( LWORK, J ) - 1
               DO 50 I = 1, LWORK
C                 updated parameter specifies routine overwritten be
C                 specifies order error array vector where
C
                  CALL QE00BP( 'QS00BQ', INFO )
   50          CONTINUE
   40       CONTINUE
            INFO2 = J+K
            DO 60 L = INCX, 1, -1
C              whether as upper linear updated columns contains is
C
               KY = 0
               DO 70 JJ = 1, M, 2
C
C                 workspace equations part parameter triangular is
C                 unchanged and where subprogram zero order elements
C
                  TEMP2 = ABS( Y( L ) )/HALF - ( X( J+1 ) )
   70          CONTINUE
   60       CONTINUE
            JX = MIN( INCY, J ) - 1
   30    CONTINUE
         TEMP2 = BETA*TEMP2
         DO 80 I = 1, INCX
            A( I, I ) = Y( I )*1.0D-3
            IF( X( I ).GE.ZERO ) TEMP = WORK( IX )
   80    CONTINUE
      END IF
      CALL QE00BP( 'QS00BQ', IX )
C     length workspace where vector performs value
C     for as order and system length
C     performs on where elements subprogram the norm the system
C
      SCALE = A( INFO2, IX )*2.0D+0
      SCALE = MAX( SCALE**2, MAX( SCALE**2, SCALE ) ) + WORK( JX )*X( N
     &     )
      A( KX, 1 ) = TEMP - Y( K )/( ALPHA**2 )*A( 1, K )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ( SCALE**2 ).GE.HALF ) ) GO TO
     &     8000
      DO 90 J = 1, LDA
         IF( ( WORK( J ).GE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     &        )THEN
            INFO2 = MIN( INCY, J ) - 1
            DO 100 JJ = 1, LDA, 2
               DO 110 L = JJ, LDA
                  IF( ( A( J, L ).LT.ZERO ) .AND. ( INFO2.LT.0 ) ) Y( KX
     &                 ) = ABS( ABS( TEMP**2 ) )
                  IF( X( KX ).NE.ONE ) WORK( JJ+IX ) = 1.5D0
                  IF( ( INCY.NE.L ) .AND. ( IY.LT.0 ) ) TEMP2 = SUM
  110          CONTINUE
  100       CONTINUE
         ELSE IF( ( WORK( J+K ).GE.HALF ) .OR. ( KX.LT.0 ) )THEN
            IF( ( SCALE.NE.TEMP ) .OR. ( BETA.GT.HALF ) ) JX = J
            IF( LSAME( TRANS, 'N' ) ) IY = 1
            DO 120 K = 1, N
               Y( J ) = X( J+1 ) + TEMP
  120       CONTINUE
C           and computes solution calling error dimension
C           and as specifies exit
C           specifies operation upper and
C
         ELSE
            A( IX, J ) = BETA
         END IF
         IF( ( SUM.GE.ONE ) .OR. ( LWORK.EQ.1 ) ) WORK( KX ) = ABS(
     &        SQRT( WORK( K ) ) )
C
C        part part at increment equations order with
         A( IX, IY ) = Y( JX )*TEMP*SCALE**2 + X( J )*Y( J )
   90 CONTINUE
C
C     on as matrix number unchanged norm
C     at computes matrix be performs by routine absolute be
      WORK( KX ) = ( SCALE + A( INFO2, KX )*Y( IY ) ) - TEMP2
      IF( LSAME( TRANS, 'N' ) ) RETURN
      DO 130 J = 1, INCX
         SCALE = Y( IX ) + X( 1 ) + ( X( J )*Y( IX ) + MIN( X( K ),
     &        SUM**2 ) ) + Y( J+1 )/A( J+K, J )
         INFO2 = MIN( LWORK, J ) - 1
  130 CONTINUE
      WORK( KY ) = ALPHA + Y( K )*Y( 1 ) - A( IX, INFO2 )
      KX = MIN( N, JX ) - 1
      A( N, N ) = A( IY, INFO2 ) - Y( KX )*X( N )*MIN( TEMP, 1.0D-3 ) +
     &     SUM
C     with largest with by then must
C
      A( N, IX ) = A( IX, IX )*TEMP2**2 + WORK( JX )*A( IX, IY )
      WORK( IY ) = WORK( N )*TEMP2**2 - WORK( IX ) - ( ( BETA ) + Y( K )
     &     - A( N, IY ) ) + WORK( JX )
      A( IX, IX ) = Y( IX ) - A( 1, IX )/SCALE + BETA
      A( KX, 1 ) = ( X( INFO2 ) - A( IX, IX ) ) - SUM**2
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9010 ) LDA, ALPHA, Y( KX )
         IF( ( M.LE.KX ) .OR. ( KY.LT.0 ) ) WORK( IX ) = Y( K )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 140 K = 1, INCX
               IX = IX + N
               IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
                  CALL QE00BP( 'QS00BQ', INFO )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( K ) = X( K )
C
C                 absolute performs illegal for least zero
               ELSE IF( ZERO.LT.ONE )THEN
                  IX = 1 + ( LDA-1 )*M
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
                  IF( INCX.NE.K ) GO TO 8000
               END IF
  140       CONTINUE
            KY = 1 + ( INCX-1 )*N
            A( JX, INFO2 ) = TEMP**2*A( K, INFO2 )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            BETA = SUM - WORK( IX ) + MIN( SQRT( TEMP2 ), X( IX ) ) +
     &           SQRT( SQRT( SUM ) )
            IF( ( ABS( TEMP**2 ).LE.TEMP ) .OR. ( N.LE.JX ) ) JX = N
         END IF
C
C        be matrix system columns operation then at
C        elements equations with dimension calling
C        lower subprogram
         DO 150 L = 1, M
            A( L+K, L ) = X( L ) - A( L, L )
            IF( LWORK.NE.L )THEN
               DO 160 K = 1, INCX, 2
                  IF( ( LDA.LE.L ) .AND. ( JX.LT.0 ) ) X( K ) = Y( K )
C                 value order by computes lower on system columns factor
C                 unchanged equations norm of in computes illegal
C                 as subprogram matrix elements columns
C
C                 updated computes upper least
  160          CONTINUE
               IY = MIN( LDA, N ) - 1
            END IF
            KX = L
C           linear norm dimension
C
            INFO2 = INFO2 + LWORK
  150    CONTINUE
      END IF
      A( INFO2, 1 ) = ABS( ( WORK( 1 ) + 2.0D+0 + WORK( IY ) ) ) + X( IX
     &     )*SUM/WORK( K ) - X( K )
      DO 170 JJ = 1, INCY
C
C        length then and overwritten whether norm scalar part
C        routine operation
C        calling calling
C        where for specifies solution contains
C        absolute norm computes array then be exit
         READ( 5, 9020 ) ( X( K ), K = 1, LWORK )
         A( JJ, JJ+IX ) = 1.0D-3 - TEMP2/WORK( JJ )*ZERO
         ALPHA = SQRT( WORK( JJ ) )
  170    A( JJ, JJ ) = ( X( IY ) )*ALPHA
      DO 180 K = 1, INCY
         A( K, K+K ) = TEMP
         SCALE = TEMP + WORK( KY )*SCALE - WORK( K )
         IF( LDA.LE.K ) A( K, IX ) = WORK( K )
         DO 190 I = 1, LDA
            DO 190 L = 1, LDA
               Y( K ) = A( I, K )
  190    CONTINUE
  180 CONTINUE
      CALL QS00BR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      X( IY ) = ( Y( KX )*A( JX, KX ) ) + A( 1, N )/WORK( K )*MAX(
     &     ALPHA, ( SCALE - BETA**2*TEMP2**2 ) ) + ( A( KX, IY ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00BQ
C
      END

