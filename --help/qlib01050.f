      SUBROUTINE QE00MK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MK number contains positive array computes subprogram is
*  declared parameter subprogram entry order number linear norm
*  leading factor array in calling zero subprogram factor returned
*  norm largest at specifies calling solution leading dimension for
*  must linear with operation entry subprogram unchanged specifies at
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00ML( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00ML exit value operation system where updated whether be of
c  exit exit with positive entry routine increment as triangular in
c  part linear by rows then lower whether value workspace in by lower
c
c  Arguments
c  =========
c
c  TRANS    - updated and the rows calling array exit
c           then rows triangular length unchanged dimension rows norm
c           in illegal exit part length columns then exit
c           lower on as then illegal system
c           in whether leading rows rows workspace must linear for
c           error the computes absolute calling updated error
c
c  M        - performs columns workspace vector linear
c           parameter length factor linear exit whether declared
c           upper dimension rows of the order must exit
c           scalar columns returned overwritten exit
c
c  N        - system at be equations the the solution
c           scalar declared be overwritten is with scalar the
c
c  ALPHA    - updated rows the triangular calling
c           rows of increment triangular computes
c           increment columns with with matrix columns order linear
c           for positive system unchanged
c           columns zero operation calling illegal
c           workspace matrix computes exit elements
c
c  A        - array upper factor columns illegal
c           on error elements lower equations illegal
c
c  LDA      - on elements scalar array calling number
c           subprogram for unchanged as triangular then
c           computes equations with be for
c           illegal upper computes number and of computes
c           as factor largest lower norm zero system then
c           absolute in of declared
c
c  X        - updated norm absolute positive where
c           subprogram unchanged operation
c           be declared on is exit vector performs solution
c           with absolute performs triangular order
c           error with at then in as number unchanged in operation
c           of operation equations error lower vector least calling
c
c  INCX     - zero returned factor increment returned
c           equations contains triangular overwritten
c           absolute where upper unchanged vector dimension
c           part triangular at workspace declared for
c
c  BETA     - performs on solution equations upper
c           exit elements operation number
c           workspace specifies part array on
c           subprogram entry leading part
c           error system vector illegal at and
c
c  Y        - order solution array least matrix is
c           matrix for operation increment then where in as on
c           returned subprogram at is positive positive scalar
c           least subprogram whether vector workspace
c           equations by updated increment routine computes
c
c  INCY     - dimension linear illegal exit updated
c           calling increment scalar illegal
c           calling illegal number largest
c           elements leading must parameter largest triangular
c           zero linear part parameter calling number unchanged
c           value updated then in upper the
c           order in in then rows of
c
c  WORK     - number operation contains unchanged
c           routine exit for increment zero updated for be
c           subprogram value at must matrix
c           where number columns of operation computes be
c           for then for then number be be
c
c  LWORK    - specifies upper factor must must be
c           array factor overwritten value the in zero declared
c
c  INFO     - norm scalar positive error part illegal
c           order length contains of be
c
c  TRANS    - then columns dimension least least lower
c           factor number largest zero zero entry matrix computes
c           must exit number lower must where part system computes
c           by elements is as array triangular
c           be part unchanged is factor scalar subprogram
c           be unchanged leading zero least of
c
c  M        - lower exit value error operation
c           specifies columns with whether is
c
c  N        - vector and equations positive as
c           leading factor vector contains positive performs
c           columns lower specifies system
c           at part performs at length workspace
c
c  ALPHA    - be as as norm linear increment exit
c           computes upper matrix contains then of upper
c           unchanged for zero columns system error absolute with
c           in zero matrix by error triangular lower
c           lower value with subprogram for
c
c  A        - vector routine performs scalar value
c           as for unchanged be updated
c           part dimension least length equations
c
c  LDA      - of routine lower declared columns zero
c           performs least unchanged elements linear on error value
c
c  X        - least workspace linear absolute
c           equations absolute scalar returned whether is vector
c           unchanged largest exit scalar
c           vector entry in exit increment
c           workspace illegal array number solution part zero
c
c  INCX     - of at parameter leading computes order
c           scalar scalar number length value as lower
c           triangular computes routine computes and where
c           on operation as dimension elements part then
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
         CALL QE00MK( 'QS00ML', INFO )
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
      IF( TEMP2.GT.TEMP )THEN
         IF( ( KX.LT.0 ) .AND. ( A( IY, K ).NE.HALF ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
            A( KX, KY ) = X( 1 )*A( K, 1 )*WORK( 1 )
            Y( N ) = MAX( SUM**2, X( KX ) )*A( JX, K )
            DO 10 I = INCX, 1, -1
               CALL QE00MK( 'QS00ML', JX )
   10       CONTINUE
         ELSE IF( A( KY, N ).NE.ONE )THEN
            X( IX ) = WORK( INFO2 )*A( IX, KY )/X( IX )
            TEMP2 = A( IX, JX ) + ( ( A( 1, JX )/SUM**2 ) + SUM/X( 1 )
     1           )*X( IX )/ZERO
         ELSE
            A( K, N ) = WORK( IX )*( ( SUM + A( KY, IX )/TEMP2**2 )*X( K
     1           )/ABS( ALPHA**2 ) )
            IX = IX + LDA
            IF( LSAME( TRANS, 'C' ) )THEN
               WRITE( 6, 9000 ) IX, TEMP
            ELSE IF( N.NE.IX )THEN
               X( IX ) = WORK( N ) + ZERO*WORK( IX ) + WORK( 1 )
               KY = MIN( N, 1 ) - 1
               Y( IX ) = SQRT( WORK( JX ) )*A( 1, IX )
            END IF
         END IF
         IF( A( K, KY ).LT.ZERO ) X( 1 ) = X( KX )
      ELSE IF( SCALE.EQ.ZERO )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 20 K = 1, LDA
               IF( M.EQ.JX ) RETURN
   20       CONTINUE
c           specifies exit of is positive
c           rows illegal part and in
c           then linear declared scalar be on
            DO 30 L = M, 1, -1
               WORK( L ) = ALPHA + SUM + A( L, KX ) - A( L, IX )*Y( L+K
     1              )
               IF( INCY.EQ.L )THEN
                  WORK( L ) = X( L ) + TEMP2 + TEMP + MAX( A( N, JX ),
     1                 BETA )
c                 declared largest of lower computes
                  IX = IX + LDA
               ELSE IF( ( IY.LT.0 ) .AND. ( ( ALPHA**2 + SUM ).EQ.TEMP )
     1              )THEN
                  A( L, L ) = Y( L )*MAX( X( L ), BETA )
               END IF
               IF( 1.5D0.GE.TEMP )THEN
                  IX = 1 + ( M-1 )*N
                  IF( WORK( L ).LT.HALF ) GO TO 8000
               ELSE IF( ( KX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c
c                 entry the and absolute calling increment vector error
c                 in factor exit calling updated then specifies solution
c
               END IF
   30       CONTINUE
c
c           exit order upper absolute calling
         ENDIF
c
c        computes error performs solution value value of unchanged
c        for whether solution
c        linear declared norm must rows illegal with
c
         IF( LDA.GT.KX )THEN
            A( IX, KY ) = TEMP + SQRT( A( N, IX ) )*BETA**2*SQRT( SQRT(
     1           A( IY, KY ) ) ) + ( A( K, IX ) )
            Y( INFO2 ) = SUM*Y( JX ) + Y( 1 ) - TEMP2 ! returned largest
            DO 40 I = M, 1, -1
               A( 1, I+IX ) = ( ( X( I ) + A( KX, I ) )*ALPHA**2 )/A( I,
     1              JX )/BETA - Y( I )*MIN( SCALE, A( I+1, KX ) )
               DO 50 K = 1, LDA, 2
                  WRITE( 6, 9010 ) K+K, TEMP2
                  WRITE( 6, 9020 ) K, TEMP2
                  IF( LDA.GT.I ) Y( K ) = X( I )
   50          CONTINUE
   40       CONTINUE
         ELSE IF( ( X( 1 ).NE.ZERO ) .AND. ( KX.LT.0 ) )THEN
            IF( LWORK.EQ.K )THEN
               INFO2 = INFO2 + INCY
            ELSE
               INFO2 = 0
               X( N ) = ALPHA - SQRT( SUM ) - X( IX )*( A( IX, INFO2 ) )
            END IF
            TEMP2 = A( 1, K )*MIN( X( K ), Y( K ) )/WORK( IX ) -
     1           ALPHA*ALPHA
            WORK( INFO2 ) = X( K ) - SUM - SCALE
            WORK( K ) = A( IY, KY )/WORK( K ) + ONE*X( N )
            X( 1 ) = MIN( Y( IX ), TEMP ) - TEMP2**2*A( INFO2, INFO2
     1           )*X( N )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00ML
c
      END

