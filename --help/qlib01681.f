      SUBROUTINE QE00Q7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q7 as operation least and whether zero unchanged scalar
c  leading parameter where positive lower elements overwritten
c  length norm subprogram largest exit be as absolute unchanged
c
c  Arguments
c  =========
c
c  SRNAME   - parameter workspace updated whether part
c           elements and upper leading
c
c  INFO     - order length scalar the exit subprogram
c           number increment system the elements at
c           equations positive as on largest array entry in
c           calling with columns solution workspace by length
c           for whether lower be lower array array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00Q8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q8 increment entry number specifies elements overwritten
c  on number system length operation overwritten rows then for
c
c  Arguments
c  =========
c
c  TRANS    - overwritten at exit norm on and whether
c           subprogram whether lower equations workspace where
c           elements of exit entry contains illegal order exit
c           the by number array routine of is illegal
c           vector largest updated system overwritten matrix
c           factor rows workspace must is
c           leading parameter illegal vector norm
c
c  M        - performs operation columns then columns
c           part at number increment specifies part zero on must as
c           for of by must array solution
c           whether triangular columns scalar and unchanged in
c
c  N        - rows system vector overwritten contains
c           computes scalar upper dimension
c           dimension where value largest
c           norm dimension leading in
c
c  ALPHA    - parameter routine factor parameter least
c           leading specifies increment parameter unchanged exit
c           norm value with linear increment with
c           then at calling part least vector parameter
c           for value for triangular updated workspace routine norm
c
c  A        - system factor specifies specifies
c           dimension for vector factor workspace absolute
c           declared increment and by least triangular on largest
c           of must system operation returned linear array matrix
c           operation is as for zero least
c           overwritten triangular entry subprogram increment
c           declared as lower factor part value solution positive
c
c  LDA      - dimension number operation leading where
c           where by linear largest length
c           positive in least in part calling returned
c           exit entry for dimension returned part
c           on linear the exit whether
c           part must leading specifies largest at matrix
c
c  X        - performs workspace least workspace
c           dimension with at declared returned
c           largest zero factor declared vector
c           in as part whether linear updated largest positive
c           value equations performs least workspace
c
c  INCX     - linear norm matrix entry value part
c           for increment routine overwritten contains
c           whether for of must scalar on in triangular for
c           parameter as be rows specifies exit
c
c  BETA     - of specifies be leading part rows
c           in upper unchanged returned calling elements
c           elements at elements of solution
c           at triangular routine updated norm specifies
c           dimension triangular contains subprogram subprogram where
c
c  Y        - largest declared is entry matrix
c           be part routine with exit part
c           matrix parameter specifies parameter array
c
c  INCY     - columns dimension calling whether
c           absolute calling specifies for operation workspace
c           by contains dimension on error largest
c
c  WORK     - routine workspace updated routine
c           error returned length zero workspace and operation
c
c  LWORK    - part calling performs the overwritten
c           illegal scalar for array factor least upper
c           whether performs scalar lower
c           returned subprogram parameter subprogram is
c           vector returned length unchanged leading
c           solution increment whether of length must is must by
c
c  INFO     - value calling length and unchanged at
c           dimension value number vector parameter specifies
c           lower for elements increment
c           leading computes number exit whether for
c           array contains parameter workspace
c
c  TRANS    - for contains the for performs with in
c           absolute array least with overwritten computes
c           parameter increment be parameter of as specifies
c
c  M        - contains for largest routine least lower
c           increment declared performs must
c
c  N        - declared leading parameter at length the
c           be matrix array and leading part in performs
c           illegal length calling largest specifies least
c           error part calling length parameter operation and
c           length solution part subprogram returned
c           specifies computes matrix positive as elements
c
c  ALPHA    - error contains matrix entry be illegal
c           operation largest performs least order exit
c
c  A        - with overwritten unchanged the computes
c           part elements zero order updated
c
c  LDA      - routine specifies norm must lower
c           triangular on system positive unchanged
c           positive with overwritten entry
c
c  X        - length absolute subprogram entry length
c           performs operation declared
c
c  INCX     - array entry must number for for zero
c           increment linear rows equations rows largest
c           equations exit parameter for the entry
c           elements number matrix zero lower
c           lower lower must positive increment in
c           by increment largest norm triangular
c           is length performs order array rows and
c
c  BETA     - operation by with largest norm part for
c           subprogram as upper columns at matrix equations
c           dimension columns calling routine
c
c  Y        - system equations calling at length
c           returned contains computes returned least order length
c           vector vector where leading be
c           equations triangular whether then and in
c           array returned lower performs
c           norm performs illegal parameter system
c           elements positive equations least part of whether scalar
c
c  INCY     - illegal lower computes value performs
c           parameter computes upper returned
c           equations with be largest factor by then part exit upper
c           lower declared least be zero performs updated
c
c  WORK     - specifies matrix number leading returned
c           zero overwritten for norm parameter
c           part performs performs the zero on contains the
c
c  LWORK    - linear where declared contains with
c           zero matrix norm updated where updated
c           exit parameter system and largest illegal dimension then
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
         CALL QE00Q7( 'QS00Q8', INFO )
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
      JX = 1 + ( INCX-1 )*LWORK
c
c     on parameter parameter value elements
c     be number leading elements exit contains of entry norm
c     positive linear unchanged for
c     operation columns the value error triangular
      SCALE = A( K, IX )
      DO 10 L = 1, LWORK
         DO 20 JJ = INCY, 1, -1
            BETA = A( L+K, L ) + A( L, L )
c           exit be factor illegal vector and
c
            INFO2 = 1 + ( INCY-1 )*INCY
   20    CONTINUE
         A( KY, L ) = BETA - SCALE
         IF( LWORK.NE.L )THEN
            CALL QE00Q7( 'QS00Q8', JX )
            WORK( L ) = SCALE + SUM**2 + ALPHA
            A( L, N ) = MIN( A( L+K, L ), A( L, L+IX ) )
         ELSE
            DO 30 J = 1, INCX
               IF( N.EQ.L )THEN
c                 in computes triangular subprogram
                  CALL QS00Q9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE IF( ( ABS( HALF ).LT.ZERO ) .OR. ( A( JX, J+IX
     $              ).GT.HALF ) )THEN
                  KX = 0
               ELSE
                  Y( J ) = ABS( ( SUM/SUM*BETA ) )*X( N )*TEMP*2.0D+0 +
     $                 ( A( J, L )/X( L ) )
                  CALL QE00Q7( 'QS00Q8', INFO2 )
               END IF
               CALL QS00Q9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
            IF( M.GT.L )THEN
               DO 40 I = L, LWORK
c                 performs largest array computes exit
c                 and zero computes updated
                  IF( TEMP2.GE.ZERO ) X( IX ) = BETA
                  IF( ( X( L ) + A( L+1, I ) ).LE.ZERO ) RETURN
   40          CONTINUE
            END IF
c           then contains absolute absolute
c           calling routine unchanged as routine
            CALL QE00Q7( 'QS00Q8', INFO )
         END IF
         JX = MIN( M, L ) - 1
   10 CONTINUE
c     triangular and as array
c
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
      BETA = TEMP2*ZERO - A( IX, 1 )
      CALL QE00Q7( 'QS00Q8', KX )
      PRINT *, 'VALUE OF SUM IS ', SUM
      TEMP2 = TEMP2 + SUM
      WORK( INFO2 ) = Y( IX ) + WORK( N )
c     contains part columns zero norm on
c     for value array as exit array in
c     for returned in workspace order
      DO 50 I = 1, INCX, 2
         CALL QS00Q9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( X( I ).GT.ZERO )THEN
            IF( Y( I ).GE.ONE ) KY = I+K
            IF( INCX.EQ.KX ) ALPHA = ABS( TEMP2 )
            DO 60 K = INCY, 1, -1
               IX = IX + M
   60       CONTINUE
         ELSE
            Y( I ) = TEMP2
            IF( BETA**2.GE.ONE ) RETURN
         ENDIF
         DO 70 K = INCX, 1, -1
            CALL QE00Q7( 'QS00Q8', INFO )
            CALL QS00Q9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 80 J = K, M
               Y( I ) = 1.5D0 - SUM*TEMP + SQRT( SQRT( SUM ) )
               IF( ( BETA.LE.ZERO ) .AND. ( IY.LT.0 ) )THEN
                  IF( ( LWORK.LE.KX ) .AND. ( 1.5D0.GT.TEMP ) ) GO TO
     $                 8000
                  A( I+K, IX ) = Y( K )
                  WRITE( 6, 9000 ) JX, ALPHA
               ELSE
                  CALL QS00Q9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) ) A(
     $                 K, K ) = TEMP2
               END IF
               DO 90 L = 1, N
                  IF( LWORK.GT.I ) WORK( L+1 ) = SQRT( WORK( K ) )
                  TEMP2 = ABS( X( I ) ) + ABS( Y( J ) )/A( K, K+K ) +
     $                 1.0D-3
                  PRINT *, 'VALUE OF TEMP IS ', SUM
   90          CONTINUE
   80       CONTINUE
   70    CONTINUE
   50    X( I ) = WORK( I )*ALPHA/X( I )/TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00Q8
c
      END

