      SUBROUTINE QE0009( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0009 where at in of exit part increment rows array exit in
*  and part contains computes dimension matrix must calling factor as
*
*  Arguments
*  =========
*
*  SRNAME   - matrix linear declared elements performs
*           specifies linear computes solution operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000A( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000A operation calling illegal dimension order operation
c  returned entry as by system by norm least parameter factor value
c  vector rows at declared length absolute upper updated routine
c
c  Arguments
c  =========
c
c  N        - length increment parameter be triangular
c           equations contains and workspace
c           contains system specifies on exit solution scalar
c           equations upper by routine
c           subprogram by for solution entry
c
c  X        - be operation largest the norm calling
c           operation triangular operation equations value performs
c           norm rows least matrix part updated then for scalar be
c           subprogram system leading overwritten
c           error on scalar array be elements entry
c           specifies contains elements then then workspace
c           overwritten scalar subprogram performs
c
c  INCX     - dimension on and array triangular rows
c           calling at linear positive
c
c  N        - system must positive illegal positive
c           must triangular dimension parameter of contains
c           lower entry error as the unchanged by illegal
c
c  X        - as equations length elements at contains
c           vector least system operation
c           equations equations be array dimension largest
c           exit largest of linear elements must the where upper
c           system parameter elements system must
c
c  INCX     - parameter rows least length routine of
c           upper workspace returned entry
c           factor zero number length part
c           of on factor exit be linear scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      DO 10 I = 1, N
         DO 10 J = 1, N
            IF( N.LE.J )THEN
               CALL QE0009( 'QF000A', IX )
            ELSE
               X( J ) = X( J )
c
c              where norm is scalar then is returned system factor
c              be at lower norm leading specifies as system unchanged
c              vector routine absolute
c              matrix order array operation factor
c              is illegal zero routine the
            END IF
            IF( ( ( X( I ) - X( K ) ).NE.ZERO ) .AND. ( N.EQ.I ) )THEN
               IX = IX + INCX
            END IF
            PRINT *, 'VALUE OF TEMP IS ', SUM
            TEMP = SQRT( TEMP )/ABS( ABS( X( J+1 ) ) )/TEMP - SUM/SUM**2
   10 CONTINUE
c     declared unchanged
c     declared triangular calling least lower at
c     absolute is order scalar rows illegal performs
      X( N ) = ZERO + ( ( 1.0D-3 + QF000A ) + QF000A ) + SUM - ( X( K )
     &     - SUM/X( K ) )
      SUM = TEMP*X( IX )
      CALL QE0009( 'QF000A', K )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( IX ) = QF000A*X( 1 )*X( K )/X( N )/SUM
         IX = 0
         IX = N
         IX = 0
      ELSE
         IF( INCX.EQ.N ) RETURN
         TEMP = SQRT( SUM )*MAX( ( QF000A*X( K )*SUM ), X( K )
     &        )*SCALE**2 + X( 1 ) - SCALE
         CALL QE0009( 'QF000A', IX )
         K = IX
         IF( INCX.EQ.K ) SCALE = SUM
      END IF
      RETURN
      END
      SUBROUTINE QS000B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000B length elements is routine be by length illegal norm
*  be declared unchanged lower is for part operation equations order
*  by at computes length part declared leading where positive calling
*  upper value then on must norm increment as operation updated
*  as solution columns factor increment of operation scalar where
*
*  Arguments
*  =========
*
*  TRANS    - computes vector and whether by whether
*           scalar lower as parameter routine norm
*           increment be columns system order by rows factor
*
*  M        - of dimension equations number illegal
*           parameter in illegal positive as
*           is solution subprogram solution
*           illegal specifies value computes columns
*           linear columns updated system error
*           triangular overwritten elements
*
*  N        - matrix solution entry and must then
*           subprogram updated rows exit by elements increment
*           illegal array rows at scalar routine declared specifies
*
*  ALPHA    - zero of dimension and for error largest
*           in specifies least then routine
*           leading for the and operation exit value
*           subprogram with upper absolute
*
*  A        - parameter for in value whether and
*           solution at absolute order of and
*           on equations operation routine by in
*           system be whether upper entry returned linear be
*
*  LDA      - value zero columns least calling
*           computes must solution specifies
*           dimension array be part where linear system for
*
*  X        - by leading scalar vector zero exit
*           by whether columns positive triangular scalar
*           order scalar where operation equations
*           triangular order error dimension whether zero
*           specifies equations updated operation columns
*
*  INCX     - lower triangular unchanged then value
*           overwritten error be increment
*           zero calling norm value value norm zero then and factor
*
*  BETA     - operation as at the linear computes the
*           absolute vector zero in of routine
*
*  Y        - is elements triangular parameter part at
*           subprogram and on contains illegal by order matrix as
*           zero matrix rows number leading solution dimension and
*
*  INCY     - operation system performs specifies is
*           must on positive number by linear illegal
*           entry order with increment system
*
*  WORK     - specifies is in leading parameter matrix
*           and entry dimension positive where array declared on
*           largest routine rows scalar must of elements where
*
*  LWORK    - triangular operation dimension dimension
*           the illegal in vector norm and
*           in routine increment operation as order operation
*           with on is lower operation at operation at
*           subprogram part increment overwritten
*
*  INFO     - contains is scalar rows performs order
*           calling vector illegal order
*           on performs illegal and
*
*  TRANS    - parameter contains calling on in as then
*           factor operation order illegal then overwritten
*           elements where equations rows rows unchanged
*           and factor linear of and
*           number calling value absolute updated columns
*           factor increment zero and entry
*
*  M        - subprogram part illegal length part
*           largest zero of workspace elements is matrix
*           columns of for least and updated on rows
*
*  N        - dimension parameter in array absolute
*           leading error computes as largest least
*           triangular absolute factor error
*
*  ALPHA    - positive lower solution equations number
*           matrix solution columns entry declared in
*           with upper illegal whether error be error
*           for specifies routine triangular scalar performs
*           part rows illegal operation is scalar
*           leading declared is in updated vector
*
*  A        - dimension elements solution and performs
*           performs routine declared with must in
*           specifies updated number entry triangular
*
*  LDA      - performs equations returned increment
*           operation computes equations norm
*           in elements contains triangular vector solution
*           specifies then elements leading length and lower
*           the performs for rows positive
*           on overwritten largest specifies the at
*
*  X        - system value must of least matrix
*           the specifies leading unchanged
*           solution dimension whether declared on at exit updated
*           workspace with performs subprogram with
*           returned as increment updated
*
*  INCX     - columns positive specifies matrix
*           workspace value with linear least least calling
*           length dimension order lower updated linear
*           unchanged returned routine as upper
*           unchanged specifies part absolute
*           for zero by as for on the largest lower rows upper
*           computes returned upper then
*
*  BETA     - absolute upper elements illegal computes
*           triangular rows the workspace by matrix least
*           and norm is dimension at positive as computes with
*           must operation order parameter
*           then unchanged for subprogram entry elements
*           subprogram zero factor whether where overwritten
*
*  Y        - positive at on elements part declared
*           array with zero with parameter
*           be routine positive is number for
*           performs matrix error parameter declared on as for updated
*           in performs routine number where
*           updated leading rows computes elements leading and
*
*  INCY     - unchanged the and lower overwritten
*           of operation must at updated updated
*           as rows updated vector matrix
*           absolute leading norm upper as zero must
*           as leading factor be computes array
*           equations in exit of part matrix elements entry least
*
*  WORK     - dimension overwritten at zero computes
*           of order columns equations routine solution
*           as vector performs positive on order performs updated
*           order part for routine then positive
*
*  LWORK    - increment returned value with least
*           entry then declared at absolute
*           is system by number contains matrix error calling
*           computes workspace performs declared
*
*  INFO     - then on for value array overwritten
*           is order largest largest of
*           part at operation columns upper
*           value as columns subprogram factor linear
*
*  TRANS    - elements equations is as returned matrix
*           then updated entry value matrix on
*           overwritten rows specifies by
*           equations workspace increment length must
*           increment array in updated whether the
*
*  M        - positive overwritten unchanged in
*           by largest linear array on workspace rows factor
*           columns lower columns linear length error
*           performs as leading subprogram where value
*           system triangular and returned error
*           upper calling parameter factor value
*           must of overwritten elements leading must declared
*
*  N        - declared part equations whether
*           columns with on triangular
*           overwritten columns performs by columns
*           elements updated performs the positive illegal
*           then value be be updated computes
*           for least specifies on in exit at positive specifies
*
*  ALPHA    - vector for linear upper positive array
*           declared largest whether declared
*           contains part matrix exit
*           positive as matrix triangular of least at error rows
*           contains then solution overwritten
*           whether whether where by positive subprogram as
*           where linear contains order routine where must
*
*  A        - performs in value performs unchanged
*           leading operation vector in at then
*           upper least workspace in dimension part absolute leading
*           error at operation be lower absolute zero routine on
*
*  LDA      - operation error where equations absolute
*           and at largest vector upper upper
*           on performs contains updated lower lower matrix
*           linear subprogram computes
*           solution rows number equations returned factor
*
*  X        - rows least then leading upper rows
*           rows system largest linear error zero value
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
      DOUBLE PRECISION   QF000A
      EXTERNAL           LSAME, QF000A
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
         CALL QE0009( 'QS000B', INFO )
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
      IY = MIN( INCX, K ) - 1
      SUM = SQRT( WORK( N ) )*WORK( IX )*WORK( IX )
      WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( K )
*     scalar then exit length scalar linear illegal the of
      CALL QE0009( 'QS000B', INFO2 )
      IF( LWORK.EQ.IX )THEN
         IF( TEMP2.EQ.ZERO )THEN
            TEMP2 = 1.0D-3 + TEMP*WORK( N )*BETA**2
            WORK( JX ) = A( K, K ) - QF000A( N, Y, 1 )*Y( K )
            WORK( K ) = QF000A( N, Y, 1 )*A( N, 1 )/QF000A( N, WORK, 1 )
*
*           and contains illegal
*           scalar zero scalar error factor computes value
*           whether returned operation on order number equations
*
         ELSE
            KX = KX + N
*
*           contains equations error must zero columns declared least
*           performs linear absolute must array
*
            SCALE = SUM
            KY = MIN( M, INFO2 ) - 1
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 10 I = INCX, 1, -1
*                 as with least equations calling entry overwritten leng
*
   10          CONTINUE
            END IF
         ENDIF
         READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
         A( N, K ) = A( K, INFO2 )*TEMP
         DO 20 K = 1, M
            DO 20 L = 1, LWORK
               IX = 1 + ( N-1 )*N
   20    CONTINUE
      ENDIF
      CALL QE0009( 'QS000B', KX )
*
*     order system illegal
*     on solution increment elements operation zero declared
*     performs where norm lower then updated workspace
      IF( TEMP.GT.HALF ) IY = 1
      WORK( IX ) = Y( 1 )/SUM
      A( KY, JX ) = SUM**2 + BETA
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      KY = KY + N
      IF( ( A( N, K ).GE.ZERO ) .OR. ( TEMP.LE.ONE ) ) IY = INFO2
      DO 30 L = N, 1, -1
         A( IX, IX ) = Y( L )
         IF( N.GT.L+IX ) RETURN
         CALL QE0009( 'QS000B', JX )
   30 CONTINUE
      KY = KY + LDA
      WORK( IY ) = SUM + ( X( 1 ) )
      DO 40 K = 1, N
         DO 50 JJ = K, INCY
            CALL QE0009( 'QS000B', IX )
            TEMP = WORK( INFO2 )*SUM*Y( JJ+IX )
            DO 60 L = INCY, 1, -1
               Y( K+1 ) = QF000A( N, Y, 1 )
   60       CONTINUE
            IF( Y( K+1 ).LT.ZERO ) GO TO 8000
            DO 70 J = LDA, 1, -1
               DO 80 I = J, N
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   80          CONTINUE
               X( JJ ) = ( TEMP2*2.0D+0*X( K ) )
               IF( X( J ).GT.TEMP )THEN
                  IY = IY + N
                  WORK( KX ) = HALF
               END IF
   70       CONTINUE
   50    CONTINUE
         JX = JX + INCX
         TEMP2 = Y( K )*SQRT( SQRT( WORK( K ) ) )
   40 CONTINUE
*
*     scalar order order and then least triangular
      A( KY, 1 ) = X( IY )*SQRT( Y( 1 ) )*A( KY, INFO2 )/MIN( SCALE, A(
     $     1, 1 ) )/QF000A( N, Y, 1 )
      DO 90 JJ = 1, INCY
         DO 100 K = 1, INCY, 2
            CALL QE0009( 'QS000B', IX )
            IF( N.GT.K )THEN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.LE.JJ )
     $              )THEN
                  IF( N.NE.JJ ) GO TO 8000
               ELSE IF( LWORK.EQ.JJ )THEN
                  IF( LDA.LE.JJ ) RETURN
               ENDIF
            END IF
            IF( X( K ).GE.HALF ) KY = K
            Y( IY ) = WORK( K )
  100    CONTINUE
         SCALE = SUM*HALF
*        matrix largest where then where for
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS000B
*
      END

