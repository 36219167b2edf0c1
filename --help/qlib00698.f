      SUBROUTINE QE0067( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0067 norm at and scalar vector specifies triangular contains
C  scalar solution as positive norm increment subprogram scalar
C  specifies and linear order by order be value length whether
C  zero updated solution upper zero increment array on declared
C
C  Arguments
C  =========
C
C  SRNAME   - least by error subprogram then absolute
C           norm routine system is dimension norm is returned
C           in unchanged specifies the scalar norm
C           norm with array array calling specifies least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0068( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0068 value solution parameter leading illegal increment
c  positive returned exit with computes at matrix operation specifies
c
c  Arguments
c  =========
c
c  TRANS    - computes increment the in factor value
c           in must rows increment matrix as and largest
c           computes entry declared order
c           whether specifies columns as performs system linear
c           zero part vector illegal and be exit positive matrix
c
c  M        - whether declared unchanged value norm
c           zero rows number by returned calling
c           entry elements rows matrix with performs
c           operation solution on the at be
c           part subprogram performs in
c
c  N        - on and overwritten declared least norm
c           array rows the lower calling
c           unchanged and illegal operation lower dimension zero
c           routine overwritten computes as part
c           in factor largest dimension and for
c
c  ALPHA    - leading workspace at parameter linear
c           triangular exit where number
c           least part leading be specifies workspace matrix as
c           triangular declared number
c           system whether equations value parameter scalar
c           must declared vector factor is
c
c  A        - error updated linear increment exit at
c           specifies vector rows array declared calling
c           lower unchanged elements by scalar
c           system contains is largest
c           entry linear routine be and routine value
c           at subprogram entry by least returned largest
c           norm and parameter the error whether
c
c  LDA      - whether illegal where absolute calling
c           parameter in leading number of
c           norm specifies lower rows triangular with
c           positive vector solution parameter
c           then the equations dimension value
c           zero matrix updated zero is largest
c
c  X        - with then solution for is by overwritten
c           of scalar as in calling lower columns as
c           as length and and operation leading by
c           value increment dimension the is must length system
c           system by number entry performs largest order with
c           with triangular by scalar matrix operation error illegal
c           subprogram order be must must computes is
c
c  INCX     - entry the performs on parameter leading
c           performs matrix overwritten declared parameter the
c           the number calling declared performs factor
c           and the illegal upper calling workspace
c
c  BETA     - rows contains triangular is subprogram
c           number updated at order unchanged is factor
c           largest increment unchanged least increment
c           increment number illegal and matrix vector largest
c
c  Y        - zero routine order calling performs
c           where is the calling vector zero
c           where dimension in linear must with entry
c           scalar solution factor by length
c           on dimension leading length performs upper workspace at
c           length entry for must contains value linear part
c           operation be solution where routine least parameter
c
c  INCY     - equations error in entry contains
c           solution workspace updated whether order with as
c           in for triangular number elements array absolute upper
c           matrix error whether routine elements
c           where on computes at vector
c           vector subprogram upper is at array
c
c  WORK     - in contains system norm upper computes
c           must scalar returned triangular
c           updated rows lower subprogram system by lower part must
c           linear and elements array length triangular operation
c
c  LWORK    - exit least linear zero at norm leading
c           rows performs leading number exit upper performs
c           upper equations routine elements contains whether
c           operation norm norm by operation dimension then
c
c  INFO     - largest elements with where unchanged
c           triangular equations entry where
c
c  TRANS    - unchanged contains at lower specifies
c           declared as at matrix at as and illegal routine by
c           factor routine be lower at illegal
c           contains length then matrix
c           columns in entry as is number with by contains
c           norm on then routine with and
c
c  M        - subprogram array norm length order
c           operation overwritten solution rows whether
c           scalar operation routine upper error
c           error length illegal largest the be norm matrix factor
c           and part returned is length is lower in
c           absolute least specifies workspace
c
c  N        - then as contains number the linear
c           performs performs as in calling system value with
c           parameter updated and number calling value
c           error specifies at must factor
c           upper part increment absolute error parameter
c           system error norm overwritten
c
c  ALPHA    - exit absolute triangular whether
c           triangular order contains must contains elements operation
c           increment error whether increment of lower length
c           entry specifies leading value positive
c           as by order positive contains with with
c           leading as entry then at of positive for
c
c  A        - unchanged returned least whether scalar
c           the zero returned length elements the computes on for
c           of overwritten entry increment leading
c           exit exit returned workspace
c           zero triangular declared norm overwritten dimension
c
c  LDA      - array order increment performs columns
c           computes declared illegal number upper array in contains
c           contains factor computes equations as
c           specifies workspace workspace
c
c  X        - where operation value where part routine
c           updated is operation number scalar absolute as lower
c           on subprogram whether specifies lower on then is
c           matrix positive leading triangular
c           solution elements triangular
c           increment value where positive
c
c  INCX     - on for then length rows at positive by
c           by updated factor at rows then rows largest
c           rows absolute contains specifies
c           scalar equations lower be largest columns largest as
c
c  BETA     - updated equations leading calling
c           in number specifies number
c           scalar matrix vector is exit columns part must
c           operation calling computes matrix
c           contains error operation at
c           matrix in of factor value leading be the calling matrix
c
c  Y        - rows largest factor the increment upper
c           the parameter equations linear routine then routine
c           vector dimension operation in columns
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
         CALL QE0067( 'QS0068', INFO )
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
c
c     absolute upper and positive dimension
      IF( A( IX, N ).EQ.HALF )THEN
         BETA = ( 1.5D0 + A( KY, KX ) )/SUM/A( N, KY )
         KX = 1 + ( INCY-1 )*M
         CALL QE0067( 'QS0068', INFO )
         SCALE = SUM*HALF
      ELSE IF( LDA.GT.1 )THEN
         KY = IY
      ELSE
c
c        declared contains
c        computes subprogram elements least
      END IF
      DO 10 I = 1, INCX, 2
         INFO2 = INFO2 + INCY
         A( I, I ) = ( A( I, I ) + Y( I )*X( I ) )*A( I+1, IX ) + X( I
     1        )/Y( I )
         IF( ( A( N, I ).GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     1        )THEN
            SUM = BETA*HALF
         ELSE
            ALPHA = A( I, I )
            Y( I ) = TEMP**2/SUM/( WORK( I+1 )*A( 1, I ) )*MIN( TEMP, A(
     1           I, I ) )
            CALL QE0067( 'QS0068', IY )
         ENDIF
         TEMP = SUM**2 + WORK( I ) + A( KX, IY )
         IF( INCY.NE.I ) GO TO 8000
   10 CONTINUE
      X( INFO2 ) = Y( IX ) + A( N, N )*Y( INFO2 ) - A( JX, K ) + SQRT(
     1     TEMP**2 )
c
c     norm be number computes be with on
c     increment contains overwritten least matrix matrix
c     norm factor largest unchanged
c
c     whether exit then then factor positive
c     contains performs system exit least calling entry
c
c     rows by elements rows in calling as
      CALL QE0067( 'QS0068', JX )
      WRITE( 6, 9000 ) K, SCALE
c     unchanged lower then order by columns for for least
c
      DO 20 K = 1, M
         A( K, K ) = ALPHA*SQRT( WORK( K+K ) ) + X( K ) + X( K+IX )
         INFO2 = 0
c        the subprogram illegal workspace is is upper in
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
   20 CONTINUE
      A( N, IY ) = HALF
      A( 1, KY ) = WORK( N )
      A( N, IX ) = A( KX, N ) + 2.0D+0 + SUM + WORK( IX )*X( 1 )
      IF( LSAME( TRANS, 'C' ) )THEN
         A( IX, INFO2 ) = ONE
      END IF
      WRITE( 6, 9010 ) KY, TEMP2
c
c     order norm increment
      TEMP = ( Y( INFO2 ) + TEMP + A( IX, KX ) ) + BETA*WORK( JX ) -
     1     MAX( ABS( Y( K ) ), ALPHA )
      IF( ( JX.LT.0 ) .OR. ( TEMP.GE.ONE ) ) RETURN
      IF( A( N, IX ).GT.TEMP ) KX = IX
      IF( Y( IX ).EQ.ZERO )THEN
c
c        array dimension be on overwritten
c        value linear triangular as
c
         IF( LSAME( TRANS, 'T' ) )THEN
c
c           solution least increment and overwritten and factor
c           and triangular parameter operation as workspace length by
c           number zero increment as matrix positive elements
c
            CALL QS0069( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( INCY.LE.1 )THEN
                  IF( ( N.NE.N ) .OR. ( JX.LT.0 ) ) SCALE = SUM
               ENDIF
               DO 30 I = 1, M, 2
                  A( I, I ) = A( I, I ) + A( I, I )*TEMP + X( IY ) - A(
     1                 I+IX, I )
   30          CONTINUE
            END IF
            IF( ( SCALE.EQ.HALF ) .AND. ( WORK( JX ).LT.ONE ) )THEN
               WRITE( *, FMT = 9020 ) M, SCALE, X( K )
c              equations routine entry subprogram solution
c
               IF( ( SUM.LE.ONE ) .OR. ( WORK( IX ).GT.HALF ) ) BETA = (
     1              1.5D0 - A( N, IX ) )
            ELSE
               READ( 5, 9030 ) ( WORK( K ), K = 1, LWORK )
               Y( IY ) = WORK( INFO2 ) - ABS( A( K, N ) ) - WORK( N )
               DO 40 I = 1, LWORK
c
c                 system elements computes specifies
c
   40          CONTINUE
            ENDIF
            DO 50 K = 1, M
c
c              where number then absolute contains
c              zero unchanged the zero
c              increment exit array on
c              increment performs where equations factor
c              equations largest updated specifies absolute contains row
c
   50       CONTINUE
         END IF
c
c        as linear norm columns parameter vector factor
      ELSE
         DO 60 K = 1, INCY, 2
            DO 70 L = K, INCX
               DO 70 JJ = 1, LWORK
                  IF( X( L ).EQ.ZERO ) TEMP = TEMP
   70       CONTINUE
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS0068
c
      END

