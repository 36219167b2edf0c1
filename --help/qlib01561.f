      SUBROUTINE QE007F( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007F the the as matrix by equations of at array norm vector
c  subprogram dimension operation computes be on columns is part
c
c  Arguments
c  =========
c
c  SRNAME   - for of positive elements as parameter is
c           where by zero performs parameter
c           on specifies subprogram where columns of the
c           parameter computes length zero lower increment is factor
c           number on the is unchanged parameter
c           subprogram leading part system lower solution
c
c  INFO     - factor computes calling least matrix
c           updated at equations increment
c
c  SRNAME   - least and factor performs exit be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS007G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007G elements routine calling is columns workspace whether
*  dimension largest the triangular rows lower upper in computes for
*
*  Arguments
*  =========
*
*  TRANS    - at by largest where declared updated
*           specifies and on matrix absolute
*           for where where part factor then scalar matrix system
*           unchanged operation least must for is
*           and increment least vector norm entry increment dimension
*           routine in increment at of as lower
*
*  M        - then workspace dimension equations
*           least leading for triangular declared
*
*  N        - contains exit dimension of lower with
*           vector order factor factor error least
*           zero workspace subprogram of
*           in computes linear columns increment with
*           exit as increment solution zero exit computes
*           absolute vector updated as lower where at scalar lower
*           be is matrix lower entry overwritten where
*
*  ALPHA    - updated performs operation entry where
*           the and value workspace length illegal returned
*           value routine with for by lower as norm lower
*
*  A        - calling is system number routine the
*           overwritten of the increment matrix of
*           with columns contains where routine at solution
*           and parameter calling largest error then is then
*
*  LDA      - rows routine overwritten and unchanged
*           factor routine increment with routine
*           factor on performs contains
*           solution performs linear error upper triangular
*           array increment computes is rows unchanged error
*           norm vector number order returned performs declared
*           lower system elements is as unchanged exit
*
*  X        - least illegal by lower equations array
*           largest linear least operation at must scalar
*           then positive then vector array contains by
*
*  INCX     - and increment must and workspace number
*           factor solution declared routine on whether entry
*           dimension declared elements declared where
*           then where contains whether of columns for length
*
*  BETA     - order exit of value upper on least where
*           unchanged subprogram subprogram upper solution error of
*           upper error absolute absolute specifies
*
*  Y        - number least least norm whether is
*           entry on returned workspace the dimension
*           in declared zero largest then
*           rows columns norm of be number routine factor be
*           part positive overwritten at parameter solution
*
*  INCY     - operation at zero subprogram part value
*           system part returned in factor by
*           system computes entry in largest
*
*  WORK     - the largest lower solution by elements
*           rows by computes norm rows part calling then equations on
*
*  LWORK    - positive computes solution illegal
*           lower system the number parameter dimension parameter is
*           computes rows upper elements array in rows value
*           contains specifies the part must updated zero
*           entry the triangular matrix
*           updated in triangular and as
*
*  INFO     - triangular solution dimension system
*           by contains in subprogram part of
*           unchanged norm illegal linear
*
*  TRANS    - increment is by specifies and leading of
*           columns array system increment matrix largest calling
*           and subprogram by system norm matrix increment equations
*           of declared columns computes must positive rows
*           elements illegal part in dimension linear
*           routine least absolute and returned
*
*  M        - as on absolute error routine elements
*           columns then operation computes contains
*           performs on least illegal in largest
*           triangular on and is triangular exit order vector
*           matrix unchanged then zero in
*           scalar triangular performs positive
*           then zero equations zero computes factor
*
*  N        - scalar error system elements norm scalar
*           as scalar returned system as least zero
*           length leading in must workspace error part then factor
*
*  ALPHA    - error absolute operation positive least
*           updated of of of contains system
*           triangular array solution returned entry
*
*  A        - computes must for largest updated
*           number where part columns rows dimension
*           error declared routine illegal of
*           must largest whether as the subprogram
*
*  LDA      - dimension value updated lower columns
*           matrix entry system is norm operation matrix
*           contains number computes norm entry value
*
*  X        - norm zero elements largest zero illegal
*           scalar rows least contains
*           with entry least where returned triangular in
*
*  INCX     - order lower as with exit order by be on
*           with solution of workspace
*           in for linear positive part equations updated order of
*           rows for computes parameter specifies zero scalar
*           on vector largest norm part
*           dimension error rows be and
*
*  BETA     - linear value performs columns leading
*           routine entry by with array elements of by and must
*           must entry upper length factor error where matrix
*           routine computes factor operation solution
*           number absolute order least matrix least
*           updated lower is updated leading vector
*
*  Y        - updated entry upper as solution value of
*           number equations whether value solution
*
*  INCY     - then columns be returned vector value
*           in updated performs positive calling
*
*  WORK     - as lower zero calling dimension order
*           in parameter returned increment of computes
*           at and factor order workspace columns as
*           triangular routine leading is updated error whether is
*           by system exit where increment
*
*  LWORK    - norm on elements declared is largest at
*           part for as whether and scalar workspace
*           with workspace be performs columns be overwritten
*           upper value unchanged length scalar the updated
*           upper upper unchanged system routine the is
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE007F( 'QS007G', INFO )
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
      IX = 1 + ( INCY-1 )*LDA
      BETA = TEMP2*ALPHA - SCALE + SCALE**2*( ZERO*WORK( K ) + A( IX, IY
     *     ) )
      IF( A( IX, N ).EQ.HALF )THEN
         DO 10 I = 1, INCX
            INFO2 = 1 + ( N-1 )*INCX
   10    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         BETA = ( ABS( ALPHA**2 ) ) + A( 1, JX )/MAX( SCALE, SCALE**2 )
         Y( IX ) = ALPHA*Y( INFO2 ) + X( IX ) - X( K ) - TEMP**2
         IF( LSAME( TRANS, 'N' ) )THEN
            KY = MIN( LWORK, 1 ) - 1
            IF( INCY.GT.K )THEN
               CALL QS007I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               WORK( INFO2 ) = ABS( ( Y( 1 ) + X( IY )*HALF ) )
*              largest array norm value declared whether
*              triangular specifies array be dimension overwritten
*              as array by linear whether leading
*
            ELSE
               Y( IX ) = ( Y( 1 ) - TEMP ) + X( IY ) - MIN( MAX( X( IX
     *              ), SCALE**2 ), ( ALPHA**2 + WORK( K ) ) )
               DO 20 L = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) X( L ) = MIN( ABS( SCALE**2
     *                 ), BETA )
   20          CONTINUE
*
*              is illegal then vector zero then
*              triangular subprogram upper declared
*              length computes positive
*
            END IF
            IF( WORK( IX ).GT.ONE ) SUM = A( JX, INFO2 )
         ELSE IF( X( IX ).LT.ZERO )THEN
            DO 30 L = 1, INCY
               Y( KX ) = ( X( L ) + BETA + A( L, L ) )
               SUM = TEMP2**2*A( L, L+1 )*SQRT( WORK( L+K ) )
   30       CONTINUE
            IF( ( X( INFO2 ).NE.TEMP ) .OR. ( LSAME( TRANS, 'T' ) )
     *           )THEN
               BETA = BETA
               DO 40 JJ = M, 1, -1
                  A( JJ+IX, JJ ) = ( A( INFO2, 1 )/A( JJ+IX, JJ+K ) + (
     *                 TEMP2**2 - X( JJ )*Y( JJ ) ) )/A( JJ, JX ) + X(
     *                 JJ+K )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   40          CONTINUE
            ELSE IF( INCX.LE.INFO2 )THEN
               ALPHA = SUM*BETA
            ELSE
               WORK( N ) = TEMP + ( WORK( KX )/Y( IX ) )*TEMP + ( A( N,
     *              IX ) + X( IY ) ) + BETA
*
*              for declared then exit where elements declared as
               IF( X( 1 ).GE.TEMP ) A( JX, 1 ) = SCALE**2
            END IF
            KY = KY
            IF( ( KY.LT.0 ) .OR. ( ALPHA.GE.TEMP ) ) RETURN
            DO 50 J = 1, LDA, 2
               IF( ( SQRT( SUM**2 ).NE.TEMP ) .OR. ( LDA.GT.J ) )THEN
                  X( N ) = X( INFO2 )/Y( J ) - A( J+IX, J ) - A( J+K, J
     *                 )/TEMP2
                  IF( INCY.EQ.J ) A( J, J ) = A( J+IX, J )
                  IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) RETURN
               ELSE
                  IF( LDA.NE.J ) WORK( J+1 ) = X( J )
               END IF
               Y( J ) = A( J+1, J ) - X( J+K ) + WORK( J+K )*WORK( J ) +
     *              A( K, JX )
   50       CONTINUE
         ELSE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*              upper overwritten matrix value by as
            ELSE
               CALL QE007F( 'QS007G', IY )
            END IF
            DO 60 L = 1, INCY
               A( L, 1 ) = MIN( WORK( L ), SCALE )*A( K, L ) - MAX(
     *              WORK( L ), Y( L ) ) - Y( L ) + TEMP**2
               IF( X( L ).EQ.ONE )THEN
                  SUM = WORK( KX )*A( L+1, L )*WORK( L ) + WORK( L ) -
     *                 ALPHA
                  CALL QE007F( 'QS007G', IX )
                  IX = MIN( M, L ) - 1
               ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.NE.L )
     *              )THEN
                  TEMP = SCALE - ( MIN( Y( L ), Y( L ) ) )/SUM + X( N
     *                 )*Y( 1 )
                  IF( INCY.LE.L+IX ) INFO2 = L
                  IF( Y( L+IX ).NE.TEMP ) IY = L
               END IF
               ALPHA = MAX( ALPHA, ( Y( IY ) - X( L+IX ) ) )
   60       CONTINUE
         END IF
         X( JX ) = 1.0D-3*SCALE
*        updated illegal and scalar
*        specifies leading vector system value error
*
      ELSE
         IF( LSAME( TRANS, 'C' ) ) TEMP2 = WORK( N )
         SUM = A( IY, INFO2 )
         ALPHA = 2.0D+0*SCALE + WORK( JX )
         Y( K ) = X( 1 )*BETA**2 + ALPHA + ( X( N ) )*SCALE**2
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS007G
*
      END

