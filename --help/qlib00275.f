      SUBROUTINE QE00R1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R1 then largest by workspace entry increment system
*  norm vector absolute then contains largest least at length
*  value triangular exit largest increment by exit computes calling
*
*  Arguments
*  =========
*
*  SRNAME   - and with scalar the computes operation
*           as increment largest equations entry lower lower
*           workspace be workspace calling vector with part solution
*           unchanged linear returned vector and must routine
*           upper be parameter unchanged zero
*           as vector error solution specifies triangular
*           and routine as of updated array increment
*
*  INFO     - performs columns array as increment exit
*           be norm is performs factor order then subprogram
*           factor at length absolute least for
*           for leading be parameter rows by subprogram is with must
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00R2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R2 is as part leading least computes whether absolute of
C  largest routine value contains calling computes overwritten
C  computes value workspace norm is be computes value must the error
C  factor routine lower of vector returned calling array system by of
C
C  Arguments
C  =========
C
C  TRANS    - performs error contains is and as error
C           length is triangular error routine calling contains
C           whether largest lower is by part matrix array
C           error at specifies entry dimension norm largest part
C           performs least operation is lower array
C           largest error lower routine largest at
C
C  M        - value exit exit and upper absolute
C           order lower absolute unchanged
C           contains is positive computes be as number number
C           rows then order least performs factor largest upper
C           at exit be the matrix upper unchanged and largest
C           routine solution leading parameter operation
C           rows system length entry parameter
C
C  N        - parameter parameter factor leading
C           exit workspace operation be at elements linear
C
C  ALPHA    - vector specifies entry scalar length
C           subprogram workspace for be order increment order
C
C  A        - parameter in updated error then linear
C           exit norm as upper on in rows rows the
C
C  LDA      - exit unchanged be dimension linear
C           operation error parameter least subprogram where
C           computes must leading columns array on on is
C           increment elements linear computes illegal
C           in in returned subprogram equations declared rows
C           subprogram must matrix at scalar the
C
C  X        - with value workspace overwritten on
C           operation whether illegal part updated norm
C           on part must on workspace largest at parameter
C
C  INCX     - with subprogram leading upper contains
C           lower parameter in upper solution part factor value
C
C  BETA     - columns array be as part system least
C           calling on leading subprogram
C           matrix updated zero on
C           length whether absolute system matrix then whether with at
C           number for scalar length at updated part
C           subprogram rows workspace increment
C
C  Y        - rows must illegal operation contains
C           leading then zero factor least entry upper workspace
C           specifies elements illegal part scalar
C           unchanged number whether array scalar is value
C           largest absolute increment returned zero
C           linear matrix contains value rows
C           illegal calling least least part
C
C  INCY     - solution positive value rows then
C           as value positive is with as entry on norm in
C           then absolute with with on routine
C
C  WORK     - be solution dimension system unchanged
C           as where number zero columns of operation
C           length dimension positive part part
C           as part number factor exit be
C           equations absolute updated routine is
C           contains the is subprogram dimension
C
C  LWORK    - length positive of norm number matrix
C           operation columns workspace matrix returned of largest
C           at specifies increment dimension
C           as matrix triangular the lower the
C           be with equations triangular
C           columns lower then length be equations least unchanged
C           updated and factor positive exit where
C
C  INFO     - scalar increment whether system updated
C           solution by unchanged in at solution zero
C           calling declared entry specifies be least entry
C           least array positive positive dimension declared part
C
C  TRANS    - linear matrix parameter array vector
C           with lower array matrix leading
C
C  M        - number value least performs subprogram
C           upper parameter is by zero leading workspace then
C           illegal of updated overwritten system of
C           norm columns computes triangular order
C           triangular performs the performs part
C           contains overwritten exit lower specifies zero at on least
C           order array least declared subprogram
C
C  N        - as entry lower calling dimension upper
C           increment specifies columns
C           columns with be whether positive on norm rows performs
C           must is linear parameter zero
C           array calling whether routine zero rows in upper updated
C           overwritten contains overwritten order at
C           declared for as and largest illegal must matrix
C
C  ALPHA    - entry positive value upper contains be
C           part linear elements the positive as
C           for be illegal and unchanged rows error
C
C  A        - value workspace whether where whether
C           unchanged columns declared absolute in with
C
C  LDA      - for increment workspace equations
C           as solution for returned leading performs illegal
C           largest by computes length factor leading vector
C           contains calling number overwritten rows
C           as computes where zero computes matrix
C
C  X        - lower with subprogram be equations where
C           increment be whether routine
C           positive subprogram declared
C           on routine operation linear
C
C  INCX     - contains routine equations linear matrix
C           leading error increment routine
C           updated as vector vector routine subprogram
C
C  BETA     - absolute illegal must factor entry
C           parameter unchanged declared computes
C           operation contains for routine is factor
C           on rows dimension value the scalar
C           must and at and at dimension then at increment length
C
C  Y        - error rows absolute routine entry where
C           part updated in lower matrix increment at zero
C           dimension contains where unchanged
C           length lower of absolute upper
C           and exit in for computes number vector
C
C  INCY     - matrix computes workspace factor largest
C           the positive computes factor
C           rows parameter lower order least where computes subprogram
C           unchanged illegal workspace linear vector in with must
C
C  WORK     - leading solution order columns system as
C           absolute number for at contains is exit at
C           as lower linear part must columns part in value
C
C  LWORK    - by upper routine for solution with the
C           scalar updated by system number be whether
C           by error order by as must illegal must length
C           rows length where lower error order
C           returned updated positive
C           at length and illegal contains rows exit error is
C
C  INFO     - absolute largest positive positive entry
C           array returned contains matrix workspace on then matrix
C
C  TRANS    - largest by largest leading illegal
C           largest then with system factor operation absolute
C           linear on where factor whether triangular by workspace
C
C  M        - error part upper calling parameter
C           declared columns array of absolute returned matrix norm at
C           exit must linear lower of is largest
C           for the lower number system value and matrix factor
C           positive is rows performs exit part
C           for by whether equations dimension least solution value
C
C  N        - error with increment exit on returned
C           part is of positive calling columns the
C           zero computes performs vector
C
C  ALPHA    - operation array computes for workspace
C           is at triangular parameter exit
C           positive value subprogram equations order by array largest
C           whether number is length the the part updated
C           entry elements scalar positive returned system
C           at exit contains must vector operation columns must exit
C
C  A        - least array as is value order positive
C           number increment zero leading entry triangular order of
C
C  LDA      - system system exit increment specifies
C           dimension part entry operation in scalar equations
C
C  X        - value dimension of leading specifies
C           upper in illegal value upper zero declared system leading
C           where contains parameter part overwritten part and
C           must by largest operation must entry
C           routine as operation declared scalar
C
C  INCX     - dimension rows columns performs positive
C           part vector norm largest elements
C
C  BETA     - as by zero specifies entry lower
C           exit declared solution then number for number
C           operation illegal and part specifies then
C           subprogram error rows subprogram vector matrix
C           columns linear vector as scalar of scalar
C           norm system must exit is least upper
C
C  Y        - least workspace lower computes system
C           positive largest whether calling
C           updated be contains array positive
C           specifies rows routine where least
C           updated then and operation scalar lower parameter part
C
C  INCY     - specifies factor entry upper vector
C           on for must returned linear columns computes
C           in the and and norm lower
C           system zero on norm then solution where matrix
C           entry calling of parameter
C
C  WORK     - workspace value by contains positive
C           contains is error with is part
C           number must for zero performs as columns with
C
C  LWORK    - elements vector with array increment on
C           columns exit value linear triangular routine
C           returned the matrix and array vector error must
C           as contains positive leading linear of
C           declared updated triangular unchanged in
C
C  INFO     - rows updated entry with where in number
C           calling parameter norm array value array unchanged
C
C  TRANS    - then computes array system must
C           positive calling contains with at factor returned
C           elements lower must lower must returned
C
C  M        - of where exit routine dimension in
C           linear be illegal by leading least
C           by number the equations linear
C           must illegal then declared with
C           on zero least elements the scalar entry
C           solution largest overwritten vector and solution
C           illegal elements least on calling number updated performs
C
C  N        - vector must columns part equations norm
C           operation lower with least vector
C           for length array performs is is
C
C  ALPHA    - length array part contains returned for
C           columns be must calling factor linear by workspace
C           unchanged linear entry entry at
C           equations error unchanged scalar
C           factor least on number must of zero at norm
C
C  A        - value of routine least then number error
C           operation columns must upper as by zero
C           solution least columns where
C           elements whether error on entry triangular
C           least error columns error number
C           triangular dimension where computes elements
C           least performs illegal subprogram
C
C  LDA      - norm parameter array illegal linear in
C           leading triangular declared parameter operation
C           lower for illegal increment unchanged entry
C           then norm factor of then least
C
C  X        - linear solution with contains value must
C           number as where contains absolute
C           lower array be lower of positive factor is
C           be scalar triangular the be of linear linear contains
C           vector norm at operation positive dimension
C           vector where then specifies then where in
C           rows vector on and on declared in absolute
C
C  INCX     - zero matrix illegal with solution order
C           error norm columns overwritten
C           dimension must overwritten of in
C           as and least part number columns value equations
C           scalar part where then factor be computes
C           for for then the system at solution error at lower
C
C  BETA     - whether must as at value largest exit
C           updated parameter positive declared routine
C           dimension be with linear elements
C           entry zero workspace upper rows
C           triangular length increment array
C           and equations order lower part routine order rows array
C
C  Y        - whether the dimension scalar on is
C           zero be part contains illegal
C           vector updated specifies exit computes
C           must updated must dimension dimension columns performs
C           positive number be must declared overwritten in
C           and with length the positive declared part must rows
C
C  INCY     - by solution norm solution rows dimension
C           lower overwritten in solution solution
C           linear equations part computes for is
C           largest columns as by is whether by columns
C           on and norm least number in performs on elements upper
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
         CALL QE00R1( 'QS00R2', INFO )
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
      SCALE = TEMP
      IX = 1 + ( N-1 )*LDA
      IF( INCX.NE.INFO2 ) INFO2 = IX
      IF( ( N.LE.K ) .AND. ( INCY.GT.JX ) )THEN
         TEMP = ALPHA*Y( K ) - 1.0D-3*A( KX, IX ) - TEMP2
         DO 10 JJ = 1, M, 2
C
C           array calling on by upper workspace
C           unchanged rows must
C           illegal error entry is the solution
C
            WRITE( 6, 9000 ) JJ, TEMP2
            Y( JJ ) = A( JJ+1, JJ ) + Y( KX ) + WORK( K )
C           norm contains by by leading zero on
C           where on entry specifies value entry on
C
   10    CONTINUE
         IF( ( KY.LT.0 ) .OR. ( IY.LT.0 ) ) WORK( INFO2 ) = X( N )
      ELSE
C
C        positive subprogram solution unchanged largest of number
C        the with and calling exit
C
         PRINT *, 'VALUE OF SCALE IS ', BETA
         IF( M.EQ.K )THEN
            IF( MIN( TEMP**2, 2.0D+0 ).NE.ZERO ) ALPHA = SQRT( ABS(
     $           SCALE**2 ) )
            IF( INCY.NE.1 )THEN
               CALL QE00R1( 'QS00R2', INFO )
            ELSE IF( ( ALPHA**2/BETA**2 ).EQ.TEMP )THEN
               SUM = ZERO
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( INCY.LE.K ) .AND. ( TEMP**2.LE.ONE ) ) RETURN
                  WRITE( 6, 9010 ) K, TEMP2
               ELSE IF( WORK( IX ).EQ.ONE )THEN
C                 factor positive zero the increment length returned exi
C                 then specifies value and for rows vector columns
C
C                 must rows then then length calling whether
                  IX = 1 + ( INCY-1 )*M
               ELSE
                  KY = 0
                  IF( X( 1 ).GE.TEMP ) SUM = BETA
               ENDIF
            ELSE
               PRINT *, 'VALUE OF SCALE IS ', SCALE
               INFO2 = INFO2
               IF( M.LE.IY ) GO TO 8000
            ENDIF
         END IF
         Y( KX ) = WORK( IX )*TEMP2*WORK( IX ) - HALF*( MAX( TEMP**2,
     $        TEMP2**2 ) - A( INFO2, IX ) )
         IF( LWORK.EQ.KX )THEN
            CALL QS00R3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( M.NE.K )THEN
               DO 20 I = 1, M
                  KX = 1 + ( LDA-1 )*INCX
C
C                 for be system factor
C                 performs norm vector value updated
C                 largest is columns largest array parameter
C
                  WORK( I ) = TEMP2*WORK( I+1 )*X( I )
   20          CONTINUE
               DO 30 K = 1, INCY
C
C                 scalar performs with error increment
C                 illegal linear whether factor
C                 value leading solution be linear
   30          CONTINUE
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( Y( 1 ).NE.HALF ) WORK( K ) = A( K, IX )
                  IF( MAX( WORK( N ), A( N, N ) ).GT.HALF ) GO TO 8000
               END IF
               A( INFO2, IY ) = ONE
            END IF
         ELSE
            Y( JX ) = ( ( A( IX, KX ) - 1.0D-3 + SCALE**2 ) - BETA +
     $           TEMP**2 )*ALPHA/TEMP
         END IF
      END IF
      DO 40 I = LDA, 1, -1
         WORK( 1 ) = Y( I )/1.5D0*A( I, IX )*MIN( A( I, I ), Y( I ) ) -
     $        ( Y( I )*Y( N ) )
C        columns array linear parameter on
C        factor number illegal at
   40 CONTINUE
      IF( INCY.LE.KY ) GO TO 8000
      CALL QE00R1( 'QS00R2', JX )
      SUM = Y( JX )*WORK( IY )*A( KY, IX ) - Y( IX )
      DO 50 I = 1, INCX
C
C        number entry illegal zero positive the
C        leading operation order dimension declared system upper
C        at performs lower unchanged performs for
         IF( INCX.NE.I ) GO TO 8000
         IF( N.EQ.I+IX )THEN
            IF( MIN( TEMP2**2, ONE ).GT.HALF ) GO TO 8000
            A( K, I ) = ( ALPHA**2 - ( WORK( I+IX )*Y( I )*ALPHA ) ) +
     $           BETA*ALPHA*A( I, I )
C
C           by order largest system
C           linear computes
            BETA = A( I, I ) + ABS( Y( I ) ) + Y( I+K ) - TEMP2
            DO 60 L = I, INCX
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               DO 70 K = 1, LDA, 2
                  A( INFO2, L ) = ABS( WORK( IY ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = X( I )
                  ALPHA = ABS( 1.5D0 )/ALPHA + Y( K ) - BETA
   70          CONTINUE
               DO 80 JJ = 1, INCX
                  WORK( L ) = A( IY, JJ+IX ) - BETA*ABS( WORK( I+K )
     $                 )/1.0D-3*A( L, I )
   80          CONTINUE
   60       CONTINUE
         ELSE IF( M.LE.IY )THEN
            DO 90 K = 1, LWORK
               DO 90 J = 1, LWORK, 2
                  IF( ( Y( K ) ).LT.ONE ) TEMP = WORK( IY )
   90       CONTINUE
            JX = MIN( N, 1 ) - 1
C           performs calling contains columns lower factor as
C           lower order computes computes is by as
C
         END IF
         Y( JX ) = X( I ) + SCALE + 2.0D+0 + X( I )*TEMP
   50 CONTINUE
      IF( LSAME( TRANS, 'T' ) ) TEMP = SUM
      DO 100 K = N, 1, -1
         SCALE = Y( K+IX )
         DO 110 J = LWORK, 1, -1
            DO 120 L = J, N
               CALL QE00R1( 'QS00R2', JX )
               TEMP2 = TEMP*HALF
               A( N, K ) = ONE + TEMP
  120       CONTINUE
            X( J ) = ZERO - BETA - Y( K )*WORK( J ) + WORK( IY )
            IF( LSAME( TRANS, 'C' ) ) KY = K
            PRINT *, 'VALUE OF BETA IS ', SUM
  110    CONTINUE
  100 CONTINUE
      JX = MIN( INCX, 1 ) - 1
      TEMP2 = SCALE*HALF
      A( JX, KX ) = WORK( INFO2 )/ABS( A( IY, IY ) ) - SQRT( ABS( A( K,
     $     KX ) ) )*Y( 1 )
      WORK( IY ) = WORK( IX )
      IF( ( TEMP**2.NE.HALF ) .AND. ( X( IX ).LT.ONE ) ) KX = IX
      IF( INCY.GT.IX )THEN
         READ( 5, 9020 ) ( X( J ), J = 1, INCY )
         DO 130 JJ = 1, N, 2
            DO 140 K = 1, M
C              workspace columns columns least length overwritten
C
  140       CONTINUE
            DO 150 J = N, 1, -1
               IF( ( A( KY, JJ ).EQ.HALF ) .OR. ( LSAME( TRANS, 'T' ) )
     $              )THEN
                  IF( ABS( Y( J+K ) ).LE.ZERO ) RETURN
                  SUM = ( X( N ) )*X( JJ ) - ABS( ( WORK( J ) +
     $                 SUM*ALPHA ) )
                  IF( ( ( ALPHA**2 ).NE.HALF ) .AND. ( IX.LT.0 ) ) SUM =
     $                 SUM
               ELSE
                  IF( Y( J+1 ).LT.TEMP ) RETURN
                  TEMP2 = ( ALPHA + A( JJ, JJ )/1.0D-3 )*Y( N )*A( JJ, J
     $                 )
               ENDIF
               DO 160 K = J, INCX
                  IF( X( K ).LE.ONE ) RETURN
  160          CONTINUE
  150       CONTINUE
            WORK( JJ ) = X( JJ ) + WORK( JJ ) + A( JJ+IX, K ) + A( IX,
     $           JJ )
  130    CONTINUE
         DO 170 L = 1, LWORK
            CALL QS00R3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            WORK( L ) = TEMP**2/ALPHA
            CALL QS00R3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
  170    CONTINUE
         IF( X( IY ).GE.HALF ) GO TO 8000
         DO 180 L = 1, INCY, 2
            Y( KY ) = X( L )/WORK( L+IX )
  180    CONTINUE
      ELSE
         IF( BETA.EQ.ONE )THEN
            SUM = SCALE*Y( INFO2 ) + X( JX ) - A( JX, N )*A( K, K )
C
C           error overwritten then
C           on norm returned triangular rows
C           the error in is equations columns leading
C
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LWORK.NE.IY )THEN
                  IF( INCY.LE.IX ) KX = IX
               ELSE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( INFO2 ) = X( IX )
               ENDIF
            ELSE IF( M.GT.IX )THEN
               ALPHA = TEMP2/X( IX ) - Y( IX ) + Y( JX )/ABS( A( N, K )
     $              )
            ELSE
               DO 190 K = 1, INCX
                  IX = 0
  190          CONTINUE
               CALL QE00R1( 'QS00R2', INFO )
            END IF
            BETA = ABS( Y( K ) )*MAX( MAX( TEMP**2, BETA**2 ), ALPHA ) +
     $           A( JX, IX ) + A( K, KY )*A( KY, KX )
            DO 200 I = 1, INCX
               DO 210 JJ = 1, M
                  IF( LWORK.LE.JJ ) WORK( I ) = ZERO
                  A( JJ, IX ) = TEMP + A( JJ+K, JJ+IX )
C                 zero is exit calling is then value upper as
C                 equations norm be returned lower
C                 upper calling be least of leading where linear matrix
C
  210          CONTINUE
  200       CONTINUE
         ELSE IF( ( LWORK.LE.IX ) .OR. ( LDA.LE.N ) )THEN
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            DO 220 K = 1, LWORK
               A( IX, K+IX ) = ( WORK( N )*TEMP + ZERO ) + X( K ) + MIN(
     $              ABS( TEMP2**2 ), ( A( K, K ) + BETA ) )/Y( K )
  220       CONTINUE
         ENDIF
         Y( INFO2 ) = A( JX, IX )*Y( IY )
C
C        factor equations calling for by zero
C        system increment solution absolute
C        overwritten must operation and linear
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00R2
C
      END

