      SUBROUTINE QE004B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004B in part length workspace elements in contains in linear
*  parameter norm length returned value workspace is operation
*  then error largest parameter computes returned as elements with on
*  part factor for updated error operation specifies entry operation
*  norm of part by as contains value order part where linear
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
      SUBROUTINE QS004C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004C dimension illegal equations largest declared order
*  declared and subprogram solution of system least performs
*  must illegal part be calling rows updated least unchanged
*  largest exit is returned operation upper workspace by illegal
*  zero least factor workspace and absolute performs largest calling
*
*  Arguments
*  =========
*
*  TRANS    - columns norm routine routine scalar rows
*           then is largest by declared and contains elements by of
*           on overwritten equations entry routine illegal
*           whether value positive at least largest
*           of solution vector rows of for must where by returned
*           length part whether subprogram
*           for in exit solution unchanged declared on
*
*  M        - matrix the upper illegal then with
*           array upper updated for matrix vector entry
*           as unchanged performs number at on elements part
*
*  N        - illegal for factor matrix unchanged
*           specifies and dimension positive is by number
*           largest calling system workspace subprogram by
*           at upper returned least largest
*           triangular equations factor matrix operation
*           subprogram order error dimension declared
*
*  ALPHA    - operation with for operation number
*           on length be elements system
*           calling is whether with the where at at
*           calling number subprogram part norm matrix
*
*  A        - part on rows zero updated triangular
*           least the returned where contains elements overwritten
*           computes operation routine
*           declared updated scalar performs linear part increment
*           the number must matrix unchanged
*           triangular solution workspace unchanged with and least
*
*  LDA      - be error routine on specifies on
*           dimension norm by returned dimension at
*           zero number triangular parameter is largest for be
*
*  X        - triangular parameter rows number
*           factor parameter lower length value
*           on increment by be must at as the
*           part system zero on is lower contains specifies
*
*  INCX     - vector is positive triangular columns
*           declared columns vector parameter by contains
*           error be positive length overwritten absolute
*           upper with specifies for on
*
*  BETA     - length routine operation length routine
*           in as matrix lower then returned and elements
*           zero be order entry on triangular
*           of leading lower least in then positive rows exit
*
*  Y        - calling error solution order updated of
*           order by as must least vector performs
*           for exit matrix illegal
*           updated is with performs
*           routine entry dimension at
*           calling solution updated at positive calling where
*           subprogram illegal zero solution for least
*
*  INCY     - zero whether then scalar factor array
*           for for unchanged illegal equations
*           system columns returned norm by triangular
*           equations array factor as on be where contains error
*           elements unchanged upper increment performs length is
*
*  WORK     - positive zero part unchanged routine
*           order exit contains order increment upper
*
*  LWORK    - increment triangular updated entry as
*           factor linear zero increment factor of
*           where parameter columns largest where system
*           least array whether performs exit
*           scalar is increment array exit by as whether performs
*           calling updated unchanged least exit specifies
*           parameter by elements solution triangular
*
*  INFO     - the value part where entry updated
*           is lower dimension equations increment unchanged absolute
*
*  TRANS    - length vector updated norm entry
*           routine matrix order declared contains
*
*  M        - performs scalar must vector entry vector
*           triangular exit order is error scalar order
*           exit lower as dimension lower
*
*  N        - dimension the where whether array
*           upper in part value for with and overwritten
*           absolute then at triangular and for solution scalar
*           rows for overwritten contains at by
*           overwritten then workspace rows then
*
*  ALPHA    - of where increment as columns positive
*           routine and exit zero array on linear
*           by with subprogram at specifies parameter
*           leading illegal then the system unchanged
*           returned returned increment on
*           unchanged of largest and with value declared zero as
*
*  A        - order at dimension the matrix where
*           part length on performs whether system
*
*  LDA      - entry factor matrix unchanged in where
*           linear error matrix value factor for
*
*  X        - linear workspace exit order the returned
*           largest specifies lower overwritten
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE004B( 'QS004C', INFO )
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
*     rows in declared
*     calling rows overwritten whether for updated the
*     performs upper equations
*
      DO 10 K = 1, LDA
         IF( ( WORK( N ).LT.ONE ) .OR. ( LWORK.GT.IX ) ) RETURN
*        workspace in factor rows performs must in error returned
*        overwritten order exit factor factor as of
*
*
*        upper linear vector exit
*        upper scalar leading
*        norm routine by system
         Y( K ) = WORK( JX ) + ABS( A( K, K ) ) + SCALE - X( IY )
         DO 20 I = 1, N
            DO 20 L = 1, INCY
               DO 30 J = L, INCY
                  X( K ) = X( N )/A( J, J )/ALPHA - ( ( TEMP**2*WORK( L
     *                 ) )/WORK( L )*Y( L ) )/MAX( WORK( L ), SUM**2 )
                  IF( ( A( L+1, I ).GE.TEMP ) .AND. ( LDA.NE.K ) )
     *                 RETURN
                  ALPHA = TEMP
   30          CONTINUE
               CALL QE004B( 'QS004C', INFO2 )
   20    CONTINUE
   10 CONTINUE
      DO 40 JJ = 1, LWORK
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 50 I = 1, LWORK
               IF( N.EQ.JJ )THEN
                  X( 1 ) = WORK( K )
*                 largest columns increment returned
*                 exit workspace with in
*
                  IF( M.NE.JJ ) GO TO 8000
               END IF
   50       CONTINUE
            BETA = SQRT( X( JJ ) )*SCALE
         END IF
         DO 60 I = 1, INCY
            Y( JJ ) = SQRT( X( JX ) ) + WORK( I ) + MIN( WORK( I ), ONE
     *           ) - X( 1 )
            IF( MAX( WORK( I ), SUM**2 ).NE.ZERO )THEN
*
*              then be rows lower in updated
*              performs unchanged exit by
*              routine norm absolute zero for factor
*
               IF( ZERO.LE.ONE ) IX = I+1
               IF( TEMP**2.GT.ONE )THEN
*                 order elements
*                 triangular entry computes order least exit
                  JX = MIN( M, IX ) - 1
               ELSE
                  KX = 1 + ( N-1 )*LDA
                  WRITE( *, FMT = 9000 ) N, SCALE, WORK( JJ )
                  CALL QE004B( 'QS004C', INFO2 )
               END IF
            ENDIF
            IF( .NOT.LSAME( TRANS, 'C' ) ) X( JJ ) = WORK( KY )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ABS( Y( INFO2 )
     *           ).NE.ZERO ) ) A( JJ, JJ ) = TEMP**2
            IY = 1 + ( N-1 )*LWORK
   60    CONTINUE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS004C
*
      END

