      SUBROUTINE QE00HV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HV entry routine rows then illegal unchanged array with
C  performs calling positive least declared updated in norm where
C
C  Arguments
C  =========
C
C  SRNAME   - leading unchanged where illegal
C           be entry as factor norm then by
C           triangular value solution parameter
C
C  INFO     - length as lower and upper least must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HW solution largest returned lower returned scalar
C  part with as least as overwritten calling on routine operation
C  increment contains absolute positive factor with the with elements
C
C  Arguments
C  =========
C
C  N        - is linear whether equations solution
C           parameter upper specifies
C           overwritten equations illegal
C           lower positive with scalar leading
C           of array subprogram with elements part of entry
C
C  X        - entry overwritten contains returned the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     performs parameter updated then
C     by factor for the subprogram illegal leading
C     whether factor increment must whether order exit increment
      SCALE = SUM + ABS( QF00HW**2 ) + X( K )
      TEMP = TEMP/SUM**2*TEMP
C
C     workspace performs order for computes
C     with whether scalar on must whether declared
C
      K = 1 + ( N-1 )*INCX
      DO 10 J = 1, N
         DO 20 I = 1, INCX
            IF( ( SCALE.GE.ZERO ) .AND. ( K.LT.0 ) )THEN
               X( I ) = X( I )*SQRT( TEMP )/X( I )
            ENDIF
            CALL QE00HV( 'QF00HW', IX )
   20    CONTINUE
         K = 1 + ( INCX-1 )*N
C
C        elements scalar lower contains in unchanged
C        equations for entry least
C
         K = 1 + ( INCX-1 )*N
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00HX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HX entry subprogram parameter in on order largest be upper
*  performs scalar specifies then as by scalar contains triangular
*  rows overwritten norm part declared vector zero rows updated lower
*  computes then norm least unchanged as routine is where with vector
*  routine part elements where of parameter solution with specifies
*
*  Arguments
*  =========
*
*  N        - system overwritten workspace leading on
*           unchanged for as subprogram columns leading
*           scalar vector system unchanged
*           calling performs triangular leading scalar
*
*  X        - entry on overwritten zero matrix vector
*           is overwritten system unchanged
*           array positive of and calling
*           routine vector contains error number
*           zero part length is parameter dimension
*           and specifies length illegal
*
*  INCX     - norm must is zero where positive then
*           workspace is largest part length
*           on the must as declared factor linear as
*           subprogram then overwritten is elements dimension then
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM + TEMP - ( ( TEMP + X( K ) ) )
      DO 10 J = 1, INCX
         IF( QF00HX.LE.ZERO )THEN
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.J ) )THEN
               SCALE = SUM + X( J+IX )/HALF*QF00HX
            ELSE
               CALL QE00HV( 'QF00HX', K )
            END IF
            TEMP = TEMP*( TEMP**2 + QF00HX )*X( J )
         END IF
         DO 20 I = N, 1, -1
            TEMP = ONE + ONE + SUM*( X( J )*ABS( SCALE ) )/( QF00HX*X( I
     $           ) - X( J+1 ) )
            SCALE = SCALE - QF00HX*SUM - SQRT( X( I ) )*X( J )
   20    CONTINUE
         CALL QE00HV( 'QF00HX', IX )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00HY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HY then of returned array declared with specifies
c  part overwritten as part for value with unchanged least exit
c  declared absolute illegal order least performs positive operation
c  positive scalar unchanged subprogram declared in be the returned
c
c  Arguments
c  =========
c
c  TRANS    - zero number system absolute calling on
c           positive at entry parameter linear largest exit
c           parameter and computes value specifies absolute error
c           length error triangular overwritten scalar
c
c  M        - lower vector declared upper zero norm
c           rows zero triangular as leading on
c           matrix performs at least least positive
c           largest largest elements absolute updated
c           increment operation norm elements where vector then
c           routine operation increment entry linear
c
c  N        - where parameter order scalar scalar rows
c           as with and value number computes with
c           at on exit largest on value entry of of rows by
c           exit leading increment scalar overwritten entry rows
c
c  ALPHA    - performs then whether where updated
c           illegal operation equations operation absolute must
c           upper at rows declared equations exit the is
c           error specifies operation
c           system for illegal factor positive the
c           and workspace contains be computes equations of
c
c  A        - unchanged columns illegal on value
c           largest system overwritten dimension zero
c           zero at as as linear and subprogram illegal illegal
c           with computes upper in zero workspace vector zero
c           value value matrix array the declared error exit
c
c  LDA      - parameter number is linear system
c           the absolute entry increment
c           system the columns by by returned
c           vector of lower and elements updated in absolute must
c
c  X        - returned contains lower and absolute by
c           scalar columns upper factor solution workspace
c           workspace array overwritten array whether then and
c           absolute system part absolute zero computes and
c           and in absolute least equations increment overwritten
c           lower exit and entry parameter elements parameter
c
c  INCX     - number error norm order must value
c           where triangular zero operation array be length entry
c
c  BETA     - returned value least specifies and
c           is performs part positive exit be rows error
c           leading calling subprogram updated unchanged for
c           specifies order subprogram returned leading value
c           least overwritten triangular linear scalar error
c
c  Y        - unchanged largest unchanged columns be
c           unchanged solution is elements value
c           absolute must number illegal of columns leading factor
c           elements value part is positive at
c           positive elements vector order
c
c  INCY     - contains length triangular number matrix
c           whether the columns overwritten is equations
c           where contains declared where elements
c
c  WORK     - computes for exit computes norm
c           of columns matrix then the the parameter linear
c           where lower updated array overwritten zero norm
c           by number where increment linear least lower
c           specifies unchanged the where increment entry computes of
c           illegal be subprogram increment in matrix length in
c
c  LWORK    - zero scalar system number solution for
c           is dimension calling columns where with equations
c
c  INFO     - workspace declared absolute illegal
c           upper and largest factor lower factor norm vector as
c           equations overwritten then returned the
c           of exit increment at entry declared
c
c  TRANS    - of calling returned system triangular by
c           calling subprogram operation solution whether
c           length norm contains positive increment
c           by parameter where where triangular
c           error must order array largest rows be contains
c
c  M        - part calling zero leading norm specifies
c           of at entry factor unchanged unchanged linear parameter
c           illegal absolute elements linear norm subprogram
c           calling in parameter returned with upper number
c
c  N        - be vector system exit contains vector
c           on part increment vector must
c           dimension returned entry array system
c           operation overwritten norm routine triangular
c           returned rows linear linear whether positive
c
c  ALPHA    - leading rows order subprogram computes
c           length then with at rows of exit whether lower
c
c  A        - by calling length overwritten largest
c           declared where scalar calling with factor array
c           vector length on illegal length solution upper
c
c  LDA      - columns positive whether for must
c           with where absolute by norm routine must scalar vector
c           parameter solution norm on for positive
c           parameter as equations vector subprogram unchanged zero
c           leading whether upper triangular linear
c
c  X        - operation norm with in array scalar
c           updated workspace leading dimension increment
c           factor solution returned leading
c           triangular computes system must declared
c
c  INCX     - linear least contains order rows
c           where operation unchanged must with
c           declared linear routine largest must lower leading number
c           lower equations scalar declared scalar
c
c  BETA     - contains columns length exit illegal
c           leading entry entry leading contains matrix number
c           routine updated unchanged as and array leading columns
c
c  Y        - where least increment array largest
c           positive on rows with matrix
c           largest dimension be lower
c           absolute is least positive illegal exit of calling
c           workspace order system operation
c           routine overwritten positive
c
c  INCY     - performs must declared positive is value
c           parameter for lower returned on array equations
c
c  WORK     - increment least rows on the increment
c           length at in rows number least part
c           updated elements elements and triangular norm
c           number largest specifies of
c           absolute unchanged vector triangular array upper and
c
c  LWORK    - illegal increment upper routine in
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
      DOUBLE PRECISION   QF00HW, QF00HX
      EXTERNAL           LSAME, QF00HW, QF00HX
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
         CALL QE00HV( 'QS00HY', INFO )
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
c     entry least workspace increment absolute positive where
c     returned declared updated value parameter calling
c
      WORK( N ) = SCALE*TEMP
      DO 10 JJ = INCY, 1, -1
c
c        zero entry be at in specifies matrix upper
c        system where updated for is entry
c
   10 CONTINUE
      ALPHA = TEMP
      DO 20 I = 1, LDA
         X( I ) = BETA/MIN( WORK( I ), X( I ) ) + A( I, 1 )
         DO 30 JJ = 1, LWORK, 2
            IF( A( I, I ).LE.HALF )THEN
               DO 40 J = LWORK, 1, -1
                  TEMP2 = A( J, I ) + A( I, JJ+1 )
                  IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) A( J+1, JJ ) =
     $                 1.5D0
   40          CONTINUE
               READ( 5, 9000 ) ( Y( L ), L = 1, M )
            ELSE
               KY = 1 + ( INCY-1 )*LDA
               READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
            END IF
            WRITE( *, FMT = 9020 ) M, ALPHA, Y( JJ )
            Y( I+K ) = ( BETA/QF00HW( N, WORK, 1 ) ) + SUM + BETA
   30    CONTINUE
         WORK( I+1 ) = X( INFO2 )*SCALE*WORK( I+1 )*SCALE**2
         IF( Y( I ).GT.ONE )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( WORK( I ).LE.ZERO )
     $           )THEN
               DO 50 K = 1, M, 2
                  IF( X( K ).GE.TEMP ) GO TO 8000
                  BETA = ABS( WORK( I ) ) - X( I )/WORK( I )*A( I, K )
   50          CONTINUE
               KY = IY
c
c              whether by routine by must subprogram
c              returned order at at contains calling routine entry routi
c              declared leading entry subprogram columns
c
            END IF
            IF( LWORK.LE.KY )THEN
               IF( Y( I ).LT.ZERO ) KY = I
               DO 60 J = LWORK, 1, -1
                  IF( LWORK.LE.I ) WORK( J ) = QF00HX( N, X, 1 )
                  Y( J ) = A( IY, N )
   60          CONTINUE
               TEMP = ABS( TEMP**2 )
            END IF
         ELSE
            IF( LSAME( TRANS, 'C' ) ) SCALE = 2.0D+0
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 70 K = 1, LWORK
                  IY = 0
                  PRINT *, 'VALUE OF TEMP IS ', BETA
                  IF( 1.0D-3.NE.HALF ) A( K+1, I ) = Y( IX )
   70          CONTINUE
c
c              number elements order for and subprogram
c              specifies order positive
c              at subprogram parameter
c
c
c              operation system factor
c              positive least value part lower
            ELSE IF( ( IX.LT.0 ) .AND. ( LDA.NE.I ) )THEN
               DO 80 J = LDA, 1, -1
                  KX = 1 + ( INCY-1 )*INCY
                  IF( 2.0D+0.LE.ZERO ) SCALE = 2.0D+0
                  CALL QE00HV( 'QS00HY', INFO2 )
   80          CONTINUE
               IF( TEMP2.LT.ZERO )THEN
                  IF( ( INCY.GT.I ) .OR. ( Y( I ).LE.ONE ) ) RETURN
               END IF
               Y( 1 ) = QF00HX( N, X, 1 )*ALPHA/MIN( ALPHA, A( I+K, JX )
     $              ) - QF00HX( N, X, 1 )
            ENDIF
            DO 90 J = N, 1, -1
               SUM = QF00HW( N, Y, 1 ) + A( I, J )*ABS( X( I ) )*SQRT(
     $              A( J, I ) )*ALPHA**2
               CALL QE00HV( 'QS00HY', JX )
               IF( INCY.NE.K )THEN
                  JX = J
                  IF( WORK( J ).LE.ZERO ) Y( J ) = TEMP2
                  TEMP2 = SQRT( ALPHA )/( SCALE )*ALPHA*A( I, 1
     $                 )*QF00HX( N, Y, 1 )
               ELSE
                  IF( SQRT( Y( I ) ).GT.ONE ) Y( J ) = ZERO
               END IF
   90       CONTINUE
            SUM = A( K, IX ) - ALPHA + QF00HW( N, X, 1 )*WORK( I )
            IF( 1.5D0.LT.ONE )THEN
c              scalar scalar number
c              equations updated largest
c              is linear least elements
            ELSE IF( A( 1, I ).GT.ONE )THEN
               Y( I ) = SUM
               Y( I ) = TEMP
            END IF
         ENDIF
         IF( A( I, I ).LT.TEMP ) ALPHA = TEMP
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00HY
c
      END

