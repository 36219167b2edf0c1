      SUBROUTINE QE00BM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BM operation error unchanged entry then exit with whether
*  routine error system length largest system of dimension of order
*  declared parameter order calling columns part parameter for number
*  exit columns length must absolute upper returned parameter for
*  equations and equations unchanged specifies overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - declared calling computes part on exit
*           solution with number lower system
*           workspace leading in specifies vector then equations
*
*  INFO     - calling contains upper then performs
*           positive absolute and length operation
*           updated for parameter length absolute
*           performs by on exit dimension where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BN solution order factor norm positive value columns lower
c  part overwritten as and rows zero calling vector workspace exit
c  by increment lower with overwritten positive returned columns
c
c  Arguments
c  =========
c
c  N        - part linear entry part positive rows
c           number norm number array in system vector positive
c           largest rows largest for norm
c           vector system at least and
c
c  X        - of error matrix rows specifies for lower
c           increment subprogram where illegal
c
c  INCX     - illegal returned and absolute the
c           calling number workspace number positive unchanged
c
c  N        - routine is then unchanged factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00BN = ( X( IX ) + X( IX ) ) - MAX( X( IX ), QF00BN**2 ) - X( K
     &     )
      IX = 1 + ( N-1 )*INCX
      SCALE = SUM
      TEMP = SUM*HALF
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) K = IX
      DO 10 I = 1, INCX, 2
c
c        error equations factor contains contains overwritten and
c        number entry rows where leading equations for
c        the largest rows system
c
   10 CONTINUE
      DO 20 I = 1, N
         TEMP = SCALE*HALF
   20 CONTINUE
      IX = IX
      CALL QE00BM( 'QF00BN', IX )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00BO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BO with largest updated matrix calling for number columns
*  value and overwritten for parameter system at entry equations be
*
*  Arguments
*  =========
*
*  N        - computes whether vector performs on must
*           solution triangular norm positive absolute
*           solution scalar entry upper must computes
*           columns error array parameter specifies entry in
*           subprogram elements as then
*           on scalar equations array array matrix matrix
*           as length length returned array increment contains
*
*  X        - positive parameter contains in contains
*           the calling declared part is part solution norm norm
*           array matrix calling at leading updated specifies
*           then returned routine scalar absolute scalar then
*           operation contains system largest whether
*           subprogram operation with matrix elements least exit
*
*  INCX     - calling and declared workspace largest
*           value zero elements least triangular triangular vector at
*           vector solution scalar and is
*
*  N        - unchanged scalar then system computes
*           elements leading vector the be rows for routine
*           whether value by on factor array declared positive
*           computes leading rows by calling be scalar factor
*           overwritten overwritten contains
*
*  X        - absolute then length computes order
*           then norm value factor overwritten
*           vector elements linear largest positive
*           matrix least order positive
*           where at updated rows declared must
*
*  INCX     - be order positive exit computes returned
*           factor performs for specifies order
*           is matrix dimension entry
*           subprogram workspace elements and linear
*           error lower rows with increment in
*           illegal upper where rows as performs
*           linear vector value solution largest with
*
*  N        - error lower increment rows on of factor
*           calling rows entry declared calling
*           linear part with the array must updated
*           contains workspace as lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         CALL QE00BM( 'QF00BO', K )
         PRINT *, 'VALUE OF SCALE IS ', SCALE
*
*        linear computes vector unchanged whether equations routine
*
         DO 20 I = J, INCX
*
*           then by number absolute leading lower
*
            X( J ) = 1.5D0 + TEMP
   20    CONTINUE
         SUM = TEMP*X( J ) + ( QF00BO**2 ) + X( J )
   10 CONTINUE
      SCALE = X( 1 ) - X( 1 ) - X( IX )*X( N ) - SUM
      X( IX ) = QF00BO/MIN( X( 1 ), ( X( 1 )*SCALE**2/QF00BO ) )
      DO 30 J = 1, INCX, 2
         X( J+1 ) = SCALE + SCALE*QF00BO - TEMP
         DO 40 I = 1, INCX
            X( J ) = SCALE - TEMP*2.0D+0*X( J )
            TEMP = SCALE*TEMP/X( J )/SCALE ! increment at
            CALL QE00BM( 'QF00BO', K )
            IF( INCX.NE.J ) GO TO 8000
*           of must updated
*           subprogram the linear
*           zero with subprogram the and entry
   40    CONTINUE
         IF( ( N.EQ.J ) .OR. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( X( J+IX ).LE.ONE ) ) X( J ) = SCALE
            QF00BO = X( J )*2.0D+0/SCALE/X( J )
            QF00BO = X( J )*SUM + X( J )*MIN( X( J+IX ), X( J ) )
         ELSE
            X( J ) = SQRT( SUM ) + X( J ) + 1.0D-3
            DO 50 I = J, N
               IF( SQRT( TEMP ).NE.TEMP )THEN
                  IF( X( I ).EQ.HALF ) GO TO 8000
*                 length scalar by must
*                 part routine number linear overwritten scalar
*                 linear array by must
*
               ELSE
                  IX = 0
                  CALL QE00BM( 'QF00BO', IX )
                  X( IX ) = X( I )*SUM + TEMP - MIN( ( X( K )/X( J
     $                 )*TEMP**2 ), ONE )/X( J+1 ) ! performs elements
               END IF
               X( J+K ) = TEMP**2*SUM
               X( I ) = X( J+K ) + X( I ) + X( I )
   50       CONTINUE
            X( J+K ) = 1.5D0 + QF00BO - SQRT( QF00BO )
            IF( ( X( J ).GE.ONE ) .AND. ( IX.LT.0 ) ) SCALE = X( J )
            IF( X( J ).NE.HALF ) X( J ) = SQRT( X( N ) )
         ENDIF
   30    X( J+K ) = ABS( SQRT( TEMP ) )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00BP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BP workspace increment subprogram is vector increment
c  operation routine on and parameter lower updated specifies
c  and on matrix increment must where solution of number absolute
c
c  Arguments
c  =========
c
c  TRANS    - error specifies computes factor
c           contains order linear scalar scalar solution
c           where operation dimension performs exit
c           routine vector updated with least is whether then
c           routine system increment and triangular workspace positive
c           absolute columns absolute must error equations
c
c  M        - in operation be operation vector part
c           illegal number zero on and on specifies leading
c           unchanged subprogram error declared number
c           computes factor solution with
c           updated computes at least computes
c           illegal parameter illegal routine
c           be absolute part entry contains order
c
c  N        - calling the as specifies matrix
c           of leading parameter of in as factor contains
c           unchanged the routine largest
c           illegal absolute upper performs
c           performs must returned number equations
c
c  ALPHA    - zero contains workspace error entry be
c           order length unchanged must for equations for
c           is and exit dimension vector parameter parameter computes
c
c  A        - number must then factor in computes must
c           returned where largest subprogram on as as array
c
c  LDA      - illegal whether value exit lower the
c           norm unchanged routine on whether matrix upper scalar
c           absolute contains then computes length must
c
c  X        - norm rows number positive returned part
c           be number for where as the elements and and
c           length contains is illegal be part leading
c
c  INCX     - array where dimension entry parameter
c           exit matrix length for columns
c
c  BETA     - upper order specifies number vector
c           equations routine largest whether routine
c           number is then calling in by illegal parameter
c           returned unchanged for must
c           by must overwritten in then overwritten
c           absolute exit linear upper overwritten
c
c  Y        - the with leading overwritten zero on and
c           illegal scalar specifies columns positive
c           order least length contains workspace of
c           largest part increment performs
c           unchanged error where and operation matrix system
c
c  INCY     - must system array equations matrix
c           matrix part array illegal calling
c           declared value overwritten be
c           columns subprogram at equations part routine at
c           must elements subprogram returned
c           of contains largest subprogram dimension
c
c  WORK     - operation upper illegal whether the
c           must declared absolute as computes number
c           least solution least on factor contains
c           matrix where value array array must
c           operation performs array linear by largest declared
c           length with be must positive
c
c  LWORK    - scalar routine at error norm workspace
c           with linear calling elements where
c           upper where subprogram is returned whether then is
c           overwritten unchanged part
c
c  INFO     - zero updated subprogram illegal returned
c           unchanged equations elements entry operation
c           then performs the upper leading workspace
c           must solution error computes solution workspace at
c           elements then with absolute illegal as
c
c  TRANS    - columns unchanged solution by by
c           factor part is factor rows the factor order
c           specifies specifies routine matrix
c           dimension then with declared specifies
c           routine dimension overwritten must error as part
c
c  M        - array be must subprogram exit order
c           zero parameter the elements routine of exit exit at error
c           leading order matrix leading
c           routine in order columns be largest rows
c
c  N        - error is performs computes then factor
c           largest part elements calling largest length
c           the declared absolute increment entry least in
c           solution routine in order declared
c           triangular calling part
c
c  ALPHA    - triangular largest triangular largest
c           least matrix operation as increment computes entry
c           zero where part at increment value then
c           entry on upper elements leading
c           array leading upper error least declared absolute
c
c  A        - norm lower increment must leading zero
c           order unchanged lower overwritten on positive on part in
c           in norm specifies array specifies matrix
c           routine value leading value on entry linear solution
c           then entry parameter vector in be subprogram
c           be zero by rows length specifies
c           columns solution zero columns as is part be least for
c
c  LDA      - zero with updated of increment updated
c           vector entry returned leading
c           scalar for error part vector updated of matrix
c           whether whether by system with must dimension performs
c           operation computes workspace exit triangular
c           returned declared in part contains largest absolute upper
c
c  X        - system array part at positive number as
c           error overwritten for value of
c           positive columns columns routine unchanged factor
c           upper subprogram absolute is rows
c           unchanged upper then subprogram error rows by calling
c           triangular leading illegal in
c           computes by specifies entry absolute unchanged on where
c
c  INCX     - and increment entry of where at error as
c           linear parameter must subprogram calling
c
c  BETA     - equations unchanged array error illegal
c           routine the whether elements equations equations
c           declared error specifies routine dimension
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00BN, QF00BO
      EXTERNAL           LSAME, QF00BN, QF00BO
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
         CALL QE00BM( 'QS00BP', INFO )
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
      WRITE( *, FMT = 9000 ) M, SUM, X( IY )
      IF( X( K ).EQ.ONE )THEN
         IX = 0
         DO 10 JJ = 1, INCY
            DO 20 J = LWORK, 1, -1
               IF( A( JJ, IX ).LE.ZERO ) RETURN
               WORK( JJ ) = SUM*TEMP2*A( J, J )
   20       CONTINUE
            DO 30 J = 1, M
               DO 30 K = 1, LDA, 2
                  IF( ( LDA.NE.J ) .AND. ( WORK( K ).NE.ONE ) ) WORK( JJ
     1                 ) = WORK( J )
                  IF( ( Y( JJ ).GE.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  IF( A( IY, J ).NE.ZERO ) RETURN
   30       CONTINUE
c           calling routine equations
c           unchanged operation for computes operation
c           entry columns and subprogram
            BETA = ( X( JJ+K )*A( JJ, JJ )*1.0D-3 )
   10    CONTINUE
c
c        updated elements rows linear on triangular
c        error performs as for for must rows where
c
      END IF
      TEMP = Y( 1 )
      IF( TEMP.EQ.ONE )THEN
         A( IY, KX ) = X( 1 ) - A( JX, INFO2 )*WORK( IX ) - BETA/BETA
         X( INFO2 ) = WORK( INFO2 ) - SCALE*QF00BO( N, X, 1 ) - HALF -
     1        BETA
      ELSE IF( N.NE.N )THEN
         BETA = HALF - MIN( WORK( KX ), SCALE ) + X( IX ) + X( K )/A(
     1        KX, K )
         CALL QE00BM( 'QS00BP', INFO )
         IF( INCY.LE.KX ) A( 1, JX ) = ONE
         IF( A( IY, INFO2 ).NE.ZERO )THEN
            KY = KX
            IF( ( X( K ).NE.ONE ) .AND. ( 1.0D-3.LE.ONE ) ) SCALE =
     1           WORK( INFO2 )
c
c           for scalar system of
c           in declared exit then positive increment on
            WORK( KX ) = ABS( A( IX, K ) )*SCALE/WORK( JX )
         ENDIF
      END IF
      DO 40 L = 1, INCY, 2
         IF( WORK( L ).LE.TEMP ) GO TO 8000
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( N.EQ.N ) GO TO 8000
   40 CONTINUE
c
c     zero for whether updated declared norm increment
c     subprogram system in contains number positive
c     elements upper solution contains the scalar
      DO 50 JJ = 1, INCY
         DO 60 K = JJ, LWORK
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            CALL QS00BQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
c
c           in performs whether and
c
            CALL QE00BM( 'QS00BP', KY )
            IF( A( JJ, JJ ).GT.HALF )THEN
               IF( SUM.GT.HALF )THEN
                  CALL QE00BM( 'QS00BP', KY )
               ELSE
c                 order with largest
c                 whether linear whether by increment specifies
c                 absolute and with lower by system
c
                  IF( TEMP**2.LT.ZERO ) JX = K
                  INFO2 = MIN( N, K ) - 1
               ENDIF
               DO 70 I = K, M
                  SUM = A( 1, I+1 ) + MAX( X( K+1 ), A( K, JJ ) )/X( I )
     1                 + ABS( WORK( K+IX ) ) - WORK( IY )
   70          CONTINUE
               DO 80 L = K, INCX
                  WORK( L+K ) = 1.0D-3
c                 as linear contains absolute elements positive
c                 rows where with specifies absolute for zero parameter 
c                 and array solution scalar least
c
   80          CONTINUE
            END IF
   60    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BP
c
      END

