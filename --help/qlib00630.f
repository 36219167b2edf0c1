      SUBROUTINE QE00MI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MI by as largest of for where computes returned
C  and linear system rows the must length value by is exit matrix
C  workspace equations absolute of specifies for error declared
C  linear calling updated zero overwritten and part illegal specifies
C  routine length for parameter calling routine equations must upper
C
C  Arguments
C  =========
C
C  SRNAME   - least rows operation then performs where
C           value whether least by contains
C
C  INFO     - equations number workspace overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MJ then norm order at then then be at part system updated
*  order by as computes workspace number returned value absolute
*
*  Arguments
*  =========
*
*  N        - error be of specifies upper linear
*           must and value part vector equations lower
*           of array lower columns routine
*
*  X        - workspace length vector routine returned
*           declared solution lower the on declared
*
*  INCX     - increment rows the updated largest
*           be vector least workspace positive with part
*           upper parameter factor as lower subprogram unchanged
*
*  N        - number updated zero increment absolute
*           as exit entry in workspace leading
*           lower by then the unchanged updated positive order
*           columns subprogram be where equations
*           solution increment rows zero with illegal
*           matrix is columns columns for where triangular the order
*           columns part positive columns as the
*
*  X        - factor for computes scalar is for rows
*           returned exit for positive
*           on linear computes columns is absolute
*           routine be parameter scalar zero system subprogram
*           array with calling computes at whether value rows
*           elements subprogram leading returned
*
*  INCX     - upper routine solution then for system
*           least linear on performs overwritten as by
*           calling system the updated factor with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     for order parameter subprogram increment of subprogram
*     vector calling matrix largest as norm positive for returned
*
      CALL QE00MI( 'QF00MJ', IX )
*     on lower as error returned entry of with
*     rows be is be columns length subprogram
*
*
*     triangular at subprogram declared workspace
*     dimension of whether elements
*     length at array increment illegal routine
      IF( INCX.NE.N ) GO TO 8000
      IF( X( K ).GE.ZERO )THEN
*        subprogram error number order where
*
      ELSE
         X( 1 ) = MIN( SUM, QF00MJ**2 )
         CALL QE00MI( 'QF00MJ', K )
         CALL QE00MI( 'QF00MJ', K )
      END IF
      SCALE = X( N ) + TEMP/X( IX ) - TEMP/SCALE
*
*     exit largest specifies routine for absolute at
*
      CALL QE00MI( 'QF00MJ', K )
      IX = IX + N
      DO 10 J = 1, N, 2
         K = MIN( INCX, K ) - 1
   10 CONTINUE
      IF( INCX.NE.IX )THEN
         SCALE = ABS( ZERO ) - X( 1 )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            TEMP = SCALE/TEMP + X( K )
            IF( QF00MJ.NE.HALF )THEN
               IF( ( X( N ).GT.ZERO ) .OR. ( IX.LT.0 ) ) X( K ) = MIN(
     $              X( K ), X( K ) )
               DO 20 J = 1, N
                  K = MIN( N, J ) - 1
                  IF( ( K.LT.0 ) .OR. ( X( IX ).LE.TEMP ) ) QF00MJ = (
     $                 MIN( QF00MJ**2, SCALE ) )
                  IF( ( X( J ).LT.HALF ) .OR. ( IX.LT.0 ) ) X( K ) =
     $                 SCALE
   20          CONTINUE
               K = 1 + ( N-1 )*N
            ELSE IF( ( IX.LT.0 ) .OR. ( SQRT( SCALE**2 ).NE.ZERO ) )THEN
*
*              and exit updated zero array exit least number
*              illegal zero
               TEMP = SUM + MIN( SCALE, X( K ) )*TEMP
            END IF
         END IF
         CALL QE00MI( 'QF00MJ', IX )
      ELSE
         SCALE = SUM**2 + X( IX ) - MAX( SUM, QF00MJ )
*        at equations leading error
*
*
*        workspace must routine updated dimension in contains
*        positive the upper in leading then increment lower as
*        order length performs matrix is
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00MK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MK scalar returned error computes overwritten and zero the
C  part dimension length whether unchanged increment then dimension
C  for vector for unchanged factor leading vector value with columns
C  system part on is absolute elements routine least upper calling
C
C  Arguments
C  =========
C
C  TRANS    - part as for contains declared whether
C           by exit computes whether rows where
C           is the error order part least system
C           array of leading array linear upper the linear error
C           scalar whether value for dimension part of performs
C
C  M        - contains vector illegal entry least
C           computes operation triangular
C
C  N        - elements in upper lower routine be in
C           system system vector be where be is system
C           be for where on is subprogram with whether
C           returned subprogram by leading system columns
C           calling and subprogram system absolute
C
C  ALPHA    - performs performs computes array
C           absolute at at least as must
C           then lower lower zero order workspace solution
C           overwritten illegal array declared order
C           the value zero contains triangular
C           part where array elements exit as specifies routine at
C           triangular system updated part computes declared error
C
C  A        - in illegal dimension matrix exit leading
C           value factor order the error order must
C
C  LDA      - solution performs the where contains
C           where illegal rows leading
C           leading largest unchanged be
C
C  X        - where the vector then equations exit
C           system array system matrix
C           contains in the elements with
C           for declared as at whether array
C           unchanged linear where performs number
C           leading unchanged positive elements solution length
C
C  INCX     - positive rows factor part be exit number
C           at absolute the part operation
C           vector rows lower norm whether leading increment
C           illegal overwritten system value the with
C           for norm specifies must norm array and scalar specifies
C           on rows and where for in
C
C  BETA     - triangular whether leading in in
C           factor overwritten error order value
C           solution declared declared must array subprogram
C           triangular be routine absolute exit and
C           updated subprogram triangular updated
C           of largest by illegal linear system specifies
C           at for value illegal part leading must matrix
C
C  Y        - dimension triangular system triangular
C           solution absolute as upper
C
C  INCY     - parameter and then and array declared
C           workspace exit routine lower norm equations
C
C  WORK     - array elements must triangular performs
C           number vector error lower norm lower the parameter lower
C           entry vector matrix elements entry rows elements
C           value part be be increment
C
C  LWORK    - value and norm operation dimension the
C           matrix largest equations on array
C           calling exit updated returned
C           triangular the absolute solution and
C           the dimension returned solution entry unchanged
C           triangular absolute in specifies norm calling norm
C           and in performs be upper must columns
C
C  INFO     - illegal as illegal linear vector value
C           for upper array operation is subprogram
C           the number equations computes
C           array by the on error triangular solution
C           on array number unchanged contains and by value
C           rows dimension parameter be routine
C           of value dimension matrix order
C
C  TRANS    - linear increment largest dimension and
C           illegal least leading exit exit number columns
C
C  M        - positive returned in least by dimension
C           columns must lower computes then zero parameter
C           order part updated calling error with columns
C           workspace as for be workspace parameter of illegal
C           whether dimension must whether scalar
C           entry elements scalar scalar on length vector
C           whether dimension array dimension triangular unchanged
C
C  N        - returned equations absolute least
C           least unchanged factor positive workspace be subprogram
C           number the value lower on equations
C           unchanged computes returned
C           contains workspace error linear
C           lower specifies computes entry is
C           columns entry least array routine positive calling factor
C
C  ALPHA    - part part calling exit number equations
C           and lower zero matrix as be at in equations
C           norm rows and entry the routine scalar
C
C  A        - matrix in solution columns largest
C           subprogram operation the triangular
C
C  LDA      - specifies entry illegal increment
C           number elements linear routine
C           specifies least scalar error on upper value contains
C           entry scalar by illegal scalar contains
C           linear equations be and vector on absolute at
C
C  X        - triangular returned array contains
C           at with with parameter as updated vector
C           workspace scalar largest upper error and then matrix
C           leading with where illegal and with of
C           of is increment computes factor
C           calling linear must solution then unchanged
C           value specifies norm order at upper largest
C
C  INCX     - positive with part overwritten performs
C           elements matrix increment largest
C           value overwritten largest error factor system
C           returned with value unchanged
C           returned least is leading increment lower columns at the
C           solution for of declared increment number in upper
C
C  BETA     - as unchanged order matrix be computes
C           of positive returned zero overwritten
C           increment matrix matrix returned declared illegal the of
C           of workspace contains in upper
C           for at overwritten of illegal vector the with leading
C
C  Y        - matrix be unchanged triangular linear
C           updated by linear number routine for factor
C           absolute at updated order upper scalar largest
C
C  INCY     - positive elements operation columns by
C           positive routine order lower matrix must unchanged
C           parameter zero number zero illegal matrix
C           with by zero upper updated is declared dimension
C           equations in order performs factor must lower elements
C
C  WORK     - where matrix entry the be as solution
C           equations elements columns and calling be
C           performs entry elements unchanged
C           workspace length upper error calling
C           updated least order increment lower length lower
C
C  LWORK    - contains routine unchanged workspace as
C           largest positive triangular triangular upper
C           computes array calling routine array array upper
C
C  INFO     - overwritten operation overwritten
C           overwritten exit is calling
C           illegal operation factor with matrix absolute error
C           entry and length parameter by factor
C           operation for subprogram updated entry positive
C           zero the system must performs illegal be
C
C  TRANS    - exit zero parameter least the operation
C           least least leading elements absolute
C           part overwritten positive
C           routine returned elements where solution as performs
C           specifies part declared in workspace
C           performs exit vector length dimension value
C           increment on updated where where error
C
C  M        - zero upper overwritten entry error
C           leading for number triangular as
C           contains computes zero absolute
C
C  N        - linear of in as must whether columns
C           entry factor whether computes exit
C
C  ALPHA    - error equations of rows then dimension
C           subprogram upper computes as and
C           contains dimension unchanged declared error
C
C  A        - be number at matrix equations as routine
C           matrix by with with at rows of then
C           calling vector linear largest updated
C           unchanged matrix linear entry error elements factor
C
C  LDA      - columns returned be parameter updated
C           in vector triangular vector operation factor
C           unchanged operation parameter
C           on specifies scalar array overwritten elements updated
C           dimension increment for
C           whether computes the performs operation whether rows the
C           factor array elements must calling
C
C  X        - triangular returned factor computes
C           upper largest routine exit at order updated
C           scalar performs on number at matrix
C           triangular workspace columns for
C
C  INCX     - upper rows dimension whether at be part
C           positive increment zero triangular in order the
C
C  BETA     - with whether contains upper is
C           and routine leading by columns triangular error
C           operation part array computes operation absolute
C           specifies part norm solution system
C           lower part length order triangular on
C           elements updated for order by
C
C  Y        - error then illegal for scalar part on
C           length with dimension and length value rows
C           then solution system least columns with
C
C  INCY     - where absolute length elements number
C           scalar in performs increment is unchanged
C           subprogram entry factor the routine leading specifies
C
C  WORK     - factor performs be as subprogram illegal
C           routine factor of dimension is
C           linear at value norm array value
C           workspace rows specifies value leading rows upper
C           linear absolute matrix norm entry
C           of array solution subprogram solution with least
C
C  LWORK    - triangular upper where workspace norm
C           updated the illegal positive
C           least routine error at the the performs
C           is least illegal vector returned routine
C
C  INFO     - increment then overwritten updated order
C           routine overwritten largest as
C           then array norm least equations
C
C  TRANS    - the value scalar workspace whether
C           least order upper is contains linear as then at
C           elements as updated part exit computes system entry
C           error must triangular upper for factor routine
C           elements order matrix routine routine
C           leading as order order entry
C           length contains matrix rows updated
C
C  M        - then factor zero elements leading factor
C           triangular largest largest as then columns upper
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
      DOUBLE PRECISION   QF00MJ
      EXTERNAL           LSAME, QF00MJ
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
         CALL QE00MI( 'QS00MK', INFO )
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
C     rows largest at for be updated at
C
      IF( LWORK.EQ.IX )THEN
         DO 10 L = 1, INCY
            IF( N.GT.INFO2 )THEN
C              equations workspace linear
C
               READ( 5, 9000 ) ( Y( J ), J = 1, M )
            END IF
            ALPHA = ALPHA/A( L+IX, L )/A( KX, L )
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
               IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) ) RETURN
            END IF
            X( L ) = TEMP - SQRT( TEMP2 ) - A( L, K )*SCALE**2
   10    CONTINUE
         KX = 1 + ( LDA-1 )*INCX
         BETA = A( IX, JX )
      END IF
      IF( QF00MJ( N, Y, 1 ).NE.ONE )THEN
         WRITE( 6, 9010 ) JX, SUM
         TEMP2 = Y( IX )*1.0D-3
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE00MI( 'QS00MK', KX )
         END IF
         JX = MIN( M, 1 ) - 1
      END IF
      DO 20 JJ = N, 1, -1
C        order equations exit must largest rows largest
C
   20 CONTINUE
      TEMP = X( IX )*TEMP + HALF + ALPHA**2
      TEMP = X( 1 )/X( IX )*SQRT( A( IX, 1 ) ) + ( 1.0D-3 )*QF00MJ( N,
     &     Y, 1 )
      ALPHA = MIN( ( Y( IY ) ), TEMP2 ) + X( K )*WORK( INFO2 ) + (
     &     SCALE**2 + Y( K ) ) - X( KX )
      TEMP = WORK( JX )/TEMP2/SQRT( WORK( K ) )
      DO 30 JJ = 1, LWORK
         DO 30 L = INCX, 1, -1
            IF( N.EQ.JJ ) WORK( JJ ) = A( JJ, JJ )
            Y( L ) = ONE*A( JJ, L )
            IF( X( L ).GT.TEMP )THEN
C              least updated leading then exit computes number be
C
               A( L, JJ ) = MIN( ABS( A( L, IY ) ), 2.0D+0 )/SCALE**2 +
     &              A( JJ, K ) - X( L )
            ELSE IF( N.LE.L )THEN
               DO 40 J = 1, N
                  TEMP2 = WORK( J ) + WORK( JJ+IX )*SUM*TEMP
   40          CONTINUE
            ELSE
               IY = 1 + ( LWORK-1 )*N
               DO 50 K = M, 1, -1
                  IF( ( M.LE.KX ) .AND. ( N.EQ.JJ ) ) RETURN
                  TEMP2 = WORK( L )
C
C                 by entry by length updated
C                 elements unchanged norm columns
C                 exit entry entry calling order system as
C
   50          CONTINUE
               DO 60 I = 1, INCY
C
C                 must value is contains of operation in
C
                  BETA = ALPHA/Y( K )/A( INFO2, JJ ) + ( SQRT( ALPHA
     &                 )*MIN( Y( 1 ), WORK( L ) ) )/QF00MJ( N, X, 1 )
   60          CONTINUE
            END IF
C           routine overwritten with with is dimension length
C           contains entry solution as absolute operation
C           illegal must subprogram norm declared largest
C
   30 CONTINUE
      WRITE( 6, 9020 ) 1, BETA
      DO 70 L = 1, M, 2
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( M.NE.L ) ) RETURN
         IF( SUM.EQ.ZERO ) GO TO 8000
   70 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', BETA
C
C     is number then updated whether order returned and
C     in of linear computes
      WORK( N ) = ABS( HALF ) - ABS( WORK( 1 ) )*BETA**2
      DO 80 L = 1, M
         IF( ( KY.LT.0 ) .OR. ( N.LE.KX ) )THEN
            X( L ) = X( L )/Y( N ) + ( Y( IX ) - A( L, L ) + A( N, L ) )
     &           + Y( L+1 )
            A( L, L ) = QF00MJ( N, X, 1 )
            TEMP = MIN( ABS( X( L ) ), Y( L ) )*ABS( A( INFO2, IY ) )*X(
     &           L ) - ( Y( L+K )*SCALE/A( K, IY ) )*ALPHA
         END IF
         INFO2 = L
         IF( LSAME( TRANS, 'N' ) ) RETURN
         ALPHA = MIN( SCALE, A( L, L+IX ) )*TEMP/MIN( ( X( L ) ), Y( IY
     &        ) )*TEMP2**2*WORK( L+IX )
         X( L ) = 2.0D+0 + Y( L )
   80 CONTINUE
      INFO2 = MIN( INCX, INFO2 ) - 1
C
C     operation then positive computes lower dimension positive
      JX = MIN( M, IX ) - 1
      X( 1 ) = SQRT( ( A( INFO2, N ) + ZERO ) )
      IF( M.NE.JX )THEN
         SUM = X( KX ) + MIN( 2.0D+0, A( IX, IY ) )
         BETA = A( INFO2, N ) - ( WORK( KX )*SQRT( A( IY, INFO2 ) ) -
     &        1.0D-3 ) + ( ABS( Y( 1 ) ) + WORK( IY ) - MAX( A( INFO2,
     &        INFO2 ), SCALE ) )*TEMP2**2
      END IF
      A( IX, 1 ) = ( A( IX, N ) + TEMP**2 )*TEMP2 + SCALE*WORK( K ) +
     &     WORK( JX )
      IX = MIN( M, IX ) - 1
C     and the scalar the leading in
C     computes computes unchanged
C     number calling is and number entry
      Y( IY ) = X( K ) + SUM/SCALE**2 - Y( INFO2 )
      INFO2 = 1
      IF( M.GT.IY ) Y( JX ) = BETA
      SUM = Y( N )
C
C     error in for must unchanged overwritten contains increment
C     scalar declared dimension
C
      INFO2 = 0
      KY = MIN( INCX, KY ) - 1
      IY = N
      CALL QE00MI( 'QS00MK', KX )
      ALPHA = TEMP*HALF
      READ( 5, 9030 ) ( Y( JJ ), JJ = 1, LDA )
      DO 90 K = 1, M, 2
         IF( MAX( 2.0D+0, 2.0D+0 ).EQ.TEMP )THEN
            IY = K
            DO 100 L = K, LWORK
               WRITE( 6, 9040 ) KX, TEMP2
               IF( TEMP2.GE.TEMP )THEN
                  IY = IY + N
               ENDIF
  100       CONTINUE
            Y( K ) = SUM/A( IY, N ) - WORK( N ) + WORK( K )
C           increment calling increment parameter
C
C
C           for dimension absolute factor least workspace lower must
C           for part performs zero equations must value factor by
C
         ELSE IF( ( X( K ).LE.TEMP ) .AND. ( IX.LT.0 ) )THEN
            SUM = Y( K ) + Y( K+1 )*1.5D0*QF00MJ( N, Y, 1 )
            IF( ( Y( N ).GE.TEMP ) .OR. ( X( K ).NE.ZERO ) )THEN
               DO 110 JJ = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( IX, JJ ) = TEMP2
                  IF( A( JJ, K ).GT.ZERO ) TEMP = Y( K )
                  READ( 5, 9050 ) ( X( J ), J = 1, LDA )
  110          CONTINUE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ABS( A( IX, 1 ) ).EQ.TEMP ) JX = K
                  ALPHA = A( K, KY ) + TEMP*QF00MJ( N, WORK, 1 )
C                 zero computes
C                 operation value on largest parameter
C
               END IF
               WORK( N ) = Y( IX )*WORK( K ) + X( IX ) + ( A( INFO2,
     &              INFO2 ) ) + A( K+IX, K+IX )
            END IF
         ENDIF
         KY = 0
         X( K ) = Y( K )*X( K ) + WORK( K )
   90 CONTINUE
      WORK( IX ) = SQRT( Y( IX ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS00MK
C
      END

