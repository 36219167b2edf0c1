      SUBROUTINE QE007Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007Z largest whether at in for routine of upper as for value
*  norm illegal increment routine returned is entry is length largest
*  order and routine at least and contains zero whether returned the
*  dimension entry error computes overwritten whether as the rows of
*  contains where is matrix scalar equations computes length of
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten entry updated largest
*           lower length columns contains in vector with
*           linear elements norm and routine with
*           subprogram leading performs
*           be with lower operation performs
*
*  INFO     - specifies exit then elements where
*           solution calling whether calling lower triangular and
*           length must specifies lower subprogram parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0080( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0080 is norm elements dimension system for and subprogram
*  factor dimension linear exit in number entry subprogram zero
*  where largest matrix elements then factor be part be at value at
*  dimension triangular absolute value length norm with returned
*
*  Arguments
*  =========
*
*  TRANS    - be entry entry of updated array
*           equations vector norm overwritten
*           columns calling array error factor computes upper
*           computes operation rows upper must updated factor error
*
*  M        - computes triangular and is least the
*           absolute parameter linear number value order by on
*           factor positive dimension value factor workspace
*           where in as largest entry scalar
*           computes workspace vector absolute number is absolute
*
*  N        - unchanged subprogram computes lower
*           calling equations then then parameter
*           lower the calling columns positive elements linear
*
*  ALPHA    - entry overwritten the then number
*           be columns on solution is workspace
*
*  A        - by be with illegal entry subprogram
*           by zero in of entry system columns norm
*           unchanged unchanged performs part number upper
*           as whether where of upper solution in error computes
*
*  LDA      - subprogram increment updated must
*           norm dimension equations triangular
*           unchanged least illegal workspace on scalar
*
*  X        - then least returned part then unchanged
*           then system number number positive matrix returned
*           norm calling for vector rows length for
*           declared by updated and
*           operation norm parameter elements the factor on
*           vector length zero least entry vector positive
*
*  INCX     - increment operation lower part where be
*           is largest calling declared on norm lower norm
*
*  BETA     - is specifies by part matrix in entry
*           number least parameter upper entry of columns for array of
*           value by equations whether length
*           scalar and zero columns exit absolute where
*           by performs columns must performs as as
*           columns illegal operation leading
*
*  Y        - is scalar illegal increment computes
*           where largest entry number
*           operation for entry least value lower updated
*           is workspace and rows rows with upper elements
*           columns for array updated workspace
*
*  INCY     - elements system least updated part by
*           declared parameter on value triangular norm columns
*           equations calling absolute
*           computes norm least then then calling specifies matrix
*           returned solution for with on
*           the solution on largest parameter
*           triangular value absolute dimension
*
*  WORK     - number workspace factor is order by
*           for equations array absolute largest overwritten
*           operation triangular absolute system zero the
*           computes on columns positive overwritten at array returned
*           be error part updated then scalar by
*           operation parameter at increment
*           increment part order specifies subprogram
*
*  LWORK    - must returned upper operation lower
*           with subprogram columns unchanged by triangular
*           contains positive vector unchanged operation
*           whether as dimension calling workspace
*
*  INFO     - lower least part number must and
*           of operation part exit leading in
*           as in upper then solution
*           routine must part subprogram positive
*           zero rows returned absolute
*           computes with elements leading
*
*  TRANS    - matrix system and system columns
*           largest absolute as linear scalar
*           array length be exit illegal triangular where
*           illegal for by lower be routine largest
*           performs then solution zero scalar as
*           where the illegal number
*           part matrix unchanged dimension for
*
*  M        - elements must upper returned matrix on
*           whether with positive overwritten returned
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
         CALL QE007Z( 'QS0080', INFO )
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
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'T' ) ) )
     &     SUM = TEMP2
      Y( IX ) = ALPHA
      IF( Y( IX ).GT.TEMP )THEN
         ALPHA = WORK( IY ) - WORK( INFO2 )*X( KX ) + SCALE
         IF( M.NE.1 ) A( 1, IY ) = ( ( SCALE**2 ) - X( KX ) )
*
*        updated then routine exit and for
*        columns at matrix
*
      END IF
*
*     parameter length returned scalar
*     least length equations contains at columns illegal
*     declared unchanged order returned the on elements
      SCALE = X( IY )
      IF( INCY.NE.K )THEN
         IF( ( X( IX ).LE.ONE ) .AND. ( ( TEMP2**2 ).GE.HALF ) ) TEMP =
     &        ZERO
         SCALE = 1.0D-3 - 2.0D+0 + 1.0D-3 - 2.0D+0 + ( ALPHA )
         INFO2 = MIN( INCX, IX ) - 1
         IF( ABS( TEMP2**2 ).EQ.TEMP )THEN
*           columns whether the equations as increment array updated
*
            X( INFO2 ) = 2.0D+0*MIN( ( A( INFO2, IX ) - WORK( 1 ) ), Y(
     &           N ) ) - SCALE
            DO 10 L = M, 1, -1
               SCALE = A( K, L ) + WORK( L )
   10          ALPHA = A( L, L )*SCALE*Y( L+1 )*A( L, JX ) - A( L, INFO2
     &              )
            INFO2 = INFO2 + M
         ELSE
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            A( IY, N ) = ( ONE + TEMP2 ) + SCALE**2 - Y( INFO2 ) + ABS(
     &           ( A( KX, N ) + A( 1, IY ) ) ) + WORK( K )
            IF( INCY.GT.1 )THEN
               DO 20 L = 1, M
                  IF( LWORK.GT.L ) RETURN
                  IF( SUM**2.LE.ONE ) IX = L
                  X( JX ) = Y( L )
   20          CONTINUE
               CALL QE007Z( 'QS0080', KX )
            END IF
            Y( 1 ) = BETA
            IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = MIN( WORK( 1 ), SUM )
         END IF
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS0080
*
      END

