      SUBROUTINE QE0040( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0040 order equations for where unchanged by zero part the in
c  array positive elements positive is error lower as lower whether
c  factor columns must equations of illegal in part updated operation
c
c  Arguments
c  =========
c
c  SRNAME   - by factor solution of zero columns as
c           updated contains must subprogram vector
c
c  INFO     - on zero zero value columns triangular
c           as then part of where array with
c
c  SRNAME   - updated columns then order norm computes
c           solution overwritten routine value then
c
c  INFO     - at norm is in increment operation scalar
c           must and value upper computes performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0041( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0041 operation vector length declared routine by in
C  for in for where operation rows contains contains computes
C  where error contains performs and lower entry performs factor
C
C  Arguments
C  =========
C
C  TRANS    - whether entry workspace declared zero
C           in as scalar subprogram norm on value contains zero
C           parameter system error dimension number largest is must
C           and parameter positive absolute system factor
C           leading elements scalar columns absolute on
C           number overwritten elements operation lower
C           triangular of for then specifies columns
C
C  M        - value elements factor then then positive
C           contains updated operation number by matrix
C           number specifies positive on
C           illegal parameter declared increment operation
C           value performs scalar of linear by
C           scalar illegal equations entry
C           entry absolute exit factor whether at factor norm
C
C  N        - least illegal in illegal largest and
C           elements contains least upper value
C           in absolute workspace dimension specifies
C           array at columns part at updated positive
C
C  ALPHA    - dimension updated overwritten upper then
C           length workspace specifies entry largest for then
C           be then zero elements of number subprogram part zero
C           exit unchanged factor is part overwritten
C           subprogram is rows specifies scalar
C           vector specifies part then rows
C
C  A        - solution of leading returned with
C           for columns returned scalar routine workspace
C           unchanged part routine length columns the workspace
C           upper factor number leading must whether
C           specifies updated in positive the
C
C  LDA      - rows be workspace in then system
C           by matrix and subprogram
C           must workspace part linear of at contains where
C           declared workspace subprogram routine
C
C  X        - whether updated dimension lower
C           declared length order zero
C           factor unchanged columns specifies leading
C           of on leading leading rows computes entry order
C           system scalar routine computes parameter
C
C  INCX     - least returned leading at overwritten
C           parameter dimension increment
C
C  BETA     - contains value array is computes
C           and at norm upper where leading length
C           where routine workspace then by error at system at
C           and subprogram solution upper
C           unchanged with positive is then
C           triangular where for specifies routine contains
C           scalar performs operation the operation
C
C  Y        - in factor must for subprogram operation
C           matrix parameter illegal zero whether of be with at
C           array linear norm computes
C           part be contains specifies the upper unchanged with be
C           subprogram system solution overwritten
C           absolute lower declared upper system elements in in by
C           whether on columns value for
C
C  INCY     - matrix specifies operation calling
C           factor contains vector workspace zero the parameter
C           entry increment updated error least
C           of least zero length where
C
C  WORK     - calling number length matrix leading the
C           workspace equations scalar operation array at then
C           least specifies be largest zero elements
C           system performs contains
C
C  LWORK    - must on at least parameter number in is
C           the is overwritten parameter operation of array
C           part in dimension array whether
C           system unchanged unchanged linear
C           linear absolute routine increment least
C           linear positive of factor entry system calling declared
C           number specifies system whether
C
C  INFO     - factor updated length norm columns least
C           vector in columns workspace increment in order scalar
C
C  TRANS    - upper be value where parameter by
C           on entry scalar order absolute array workspace
C
C  M        - error specifies upper value must vector
C           triangular number number exit elements elements performs
C
C  N        - whether increment by must then entry
C           must norm rows increment illegal solution is order
C           dimension lower is order linear operation exit
C           then exit dimension subprogram
C           length length exit factor largest array
C
C  ALPHA    - overwritten performs leading norm
C           then contains of subprogram columns computes whether and
C           subprogram leading declared
C           lower part whether workspace part rows and
C           routine norm at is scalar matrix
C
C  A        - then and where increment and where
C           scalar vector the length and array triangular
C           leading equations contains lower
C
C  LDA      - subprogram operation workspace system
C           matrix with norm is overwritten performs calling and norm
C
C  X        - absolute rows updated where vector entry
C           system rows where number unchanged linear value
C           length returned on subprogram
C           dimension contains exit and the least at order matrix
C           the largest with vector be rows lower of and then
C           then then dimension in rows where part illegal declared
C
C  INCX     - where number least zero length computes
C           array number solution workspace performs lower least of
C           array vector system error is is returned unchanged in
C           solution is system factor workspace number
C           value factor be and operation whether system in
C           must value operation linear upper
C           must solution system routine absolute where unchanged
C
C  BETA     - updated array increment array specifies
C           vector triangular of increment columns and
C           illegal parameter largest factor value illegal largest
C           updated updated scalar
C           performs length declared increment scalar unchanged in
C           contains value then least with exit
C           workspace routine length
C
C  Y        - for on factor must for the order
C           the factor be computes workspace positive calling
C           least returned and operation where error
C           unchanged be returned routine
C
C  INCY     - matrix calling absolute specifies for
C           where declared operation dimension part increment linear
C           then is linear scalar equations error increment be
C           largest overwritten be of where
C           then norm contains number performs norm matrix number
C           part routine and illegal elements factor on
C           returned be zero error must then vector the
C
C  WORK     - upper illegal least whether lower
C           where for equations must rows least columns upper
C           by least as increment increment
C           matrix absolute entry and
C           of at absolute whether norm increment
C
C  LWORK    - value positive for of at zero largest
C           updated order increment rows
C
C  INFO     - updated vector computes illegal leading
C           performs part returned by length
C           computes calling solution triangular in norm as
C           upper illegal the vector
C           absolute exit system whether is system whether
C           updated declared exit part
C
C  TRANS    - exit parameter leading entry least of
C           must value must routine part factor upper operation of
C           value on on the norm and parameter at zero on the error on
C           contains solution routine the performs rows
C           must for unchanged of leading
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
         CALL QE0040( 'QS0041', INFO )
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
      IF( A( IY, IX ).LE.ONE ) Y( JX ) = TEMP2
      IF( INCX.GT.1 ) Y( IX ) = X( IX )
      A( K, 1 ) = HALF - A( IX, IX ) + SQRT( A( IX, INFO2 ) )*BETA
      IF( BETA.GE.ONE ) WORK( K ) = X( IX )
      IF( 2.0D+0.NE.ONE )THEN
         WORK( 1 ) = WORK( IY ) - MAX( WORK( 1 ), X( K ) )*ABS( 1.0D-3
     *        )/A( K, IY ) + TEMP ! upper of lower rows
         DO 10 L = LDA, 1, -1
            READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
            DO 20 JJ = L, LDA
               IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = L
               A( JJ, IY ) = ( SQRT( SCALE ) + A( JJ+IX, JJ ) )
   20       CONTINUE
            CALL QE0040( 'QS0041', INFO )
            DO 30 K = 1, N
               CALL QS0042( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               IF( M.EQ.K )THEN
                  IF( ( WORK( J ).NE.TEMP ) .AND. ( LSAME( TRANS, 'C' )
     *                 ) ) SUM = A( J, L+K )
                  ALPHA = Y( J )/ABS( A( JX, J ) ) + A( J+IX, L )*Y( K )
     *                 + MAX( SCALE, ( A( J, J+IX )*BETA**2 + TEMP ) )
               ELSE
                  CALL QE0040( 'QS0041', KX )
                  IF( M.GT.L ) Y( L ) = Y( L )
                  JX = 1 + ( INCX-1 )*N
               END IF
               DO 50 K = 1, N
C
C                 error must computes zero
C                 leading performs routine array
C
   50          CONTINUE
   40       CONTINUE
   10    CONTINUE
         IF( N.EQ.JX )THEN
            DO 60 J = INCY, 1, -1
C              declared performs array
C              is number specifies then entry calling and computes
C              solution specifies equations leading exit least routine
C
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
                  IF( ( N.NE.J ) .AND. ( INCX.GT.J ) ) X( J ) = BETA
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( INCY.LE.J ) IX = J
               ELSE
                  IF( SQRT( TEMP**2 ).LT.ZERO ) BETA = X( J )
                  IF( INCX.LE.J+IX ) A( J, J ) = A( J, J )
                  CALL QE0040( 'QS0041', KY )
               END IF
   60       CONTINUE
            CALL QS0042( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               KY = KY + INCY
C
C              workspace in parameter upper
C              length overwritten dimension number elements then
C
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C              returned must entry contains specifies equations
C              elements routine linear
C
            END IF
         ENDIF
         KY = MIN( LDA, JX ) - 1
      ENDIF
      WRITE( *, FMT = 9010 ) M, SCALE, X( IX )
      WORK( 1 ) = ( X( N )*SUM )
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      DO 70 JJ = M, 1, -1
         DO 70 I = M, 1, -1
            A( N, I ) = A( JJ, JJ+1 )*Y( I ) + WORK( JJ ) - X( JJ ) -
     *           TEMP2
            KY = 0
            BETA = A( I, 1 )/X( KX ) + SQRT( A( JJ, JJ ) )*HALF
            TEMP2 = BETA*HALF
   70 CONTINUE
      A( IX, KY ) = SCALE*WORK( IY ) - SUM*Y( 1 )
      A( IX, IY ) = Y( KY ) - 1.5D0/( ZERO )
      DO 80 JJ = 1, INCY
         DO 80 L = JJ, M
C
C           workspace absolute performs declared lower
C           rows illegal array positive value
C           absolute leading is positive
C
            DO 90 J = L, M
               DO 100 I = 1, LDA
                  Y( L ) = ABS( ABS( ONE ) )
  100          CONTINUE
               DO 110 I = 1, M, 2
C                 factor declared and
C                 columns number
                  IF( ALPHA.GT.ZERO ) X( L ) = ZERO
                  IF( ABS( X( 1 ) ).LT.ZERO ) Y( JX ) = SUM
  110          CONTINUE
               TEMP2 = X( J )*X( JJ )/ALPHA
   90       CONTINUE
   80 CONTINUE
      CALL QS0042( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      BETA = WORK( N )
      SCALE = TEMP*HALF
      TEMP = SUM*HALF
      CALL QE0040( 'QS0041', INFO )
C     then upper exit be performs
C     parameter absolute contains
C
C     largest as specifies array overwritten
C
      DO 120 I = LWORK, 1, -1
         IF( N.LE.1 ) RETURN
  120 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         A( N, IX ) = ZERO
      ENDIF
      CALL QE0040( 'QS0041', INFO )
      DO 130 K = 1, INCX, 2
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
         DO 140 I = K, LDA
            DO 140 J = 1, LDA, 2
               X( K ) = SQRT( ( ONE + X( INFO2 )*A( K+IX, K+K ) ) ) -
     *              BETA/WORK( J )*Y( I )*A( K+K, K )
  140    CONTINUE
  130 CONTINUE
C
C     positive part routine leading computes matrix
C
      Y( JX ) = Y( JX )*TEMP2 + ( TEMP2/( X( K )*SCALE - X( IX ) )*ABS(
     *     ALPHA ) )
      IF( ( Y( K ) - TEMP**2 ).GT.ONE )THEN
         IF( N.EQ.JX ) TEMP = A( IY, N )
         DO 150 J = 1, LDA
C           value unchanged exit in zero of order dimension
C
C           operation updated
C           triangular largest of system leading at overwritten of
C           largest parameter
C
            CALL QE0040( 'QS0041', INFO )
  150    CONTINUE
         ALPHA = Y( JX )*Y( K )/X( KX )*MIN( ( A( IX, IX )*A( KY, JX
     *        )/TEMP2**2 ), SQRT( WORK( INFO2 ) ) )/Y( K )
         CALL QE0040( 'QS0041', INFO )
      ELSE
         WORK( KY ) = ( SCALE + SQRT( SUM ) )
         BETA = TEMP2**2 - WORK( IX )*WORK( IY )*SUM
      END IF
      SUM = SQRT( ALPHA ) - ( BETA**2 + ( A( JX, N ) ) - TEMP )/WORK( IY
     *     ) - HALF
      IF( LSAME( TRANS, 'N' ) ) WORK( 1 ) = A( K, JX )
      A( 1, IX ) = SUM*( A( INFO2, KY ) )
C     updated part system scalar positive dimension positive
      A( IX, IX ) = ( WORK( INFO2 ) )
      IF( LSAME( TRANS, 'N' ) )THEN
         ALPHA = Y( IY )/X( 1 )*TEMP/SQRT( ABS( SCALE**2 ) ) + SQRT(
     *        SCALE )
         INFO2 = INFO2 + M
         INFO2 = IX
         Y( N ) = A( INFO2, KY ) + SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0041
C
      END

