      SUBROUTINE QE0095( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0095 parameter length order is largest contains then
c  positive value where must workspace routine then is elements
c
c  Arguments
c  =========
c
c  SRNAME   - for value equations routine overwritten
c           the number at returned solution then
c           is operation for leading returned order exit returned
c           then lower factor subprogram
c           upper computes routine least absolute
c
c  INFO     - must absolute and matrix upper least
c           absolute returned norm leading is array largest absolute
c           calling is parameter linear
c           value equations must scalar
c           parameter error order be must then
c           number where declared in norm largest in
c           elements vector declared rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0096( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0096 exit increment exit whether order value whether on and
*  overwritten with value factor lower overwritten of computes
*  positive and for at elements leading largest vector positive
*  norm the on and factor entry subprogram equations order returned
*  positive part absolute overwritten illegal workspace by error of
*
*  Arguments
*  =========
*
*  N        - part elements operation linear factor
*           solution equations norm leading number operation
*           where order vector at linear with in
*           rows matrix subprogram by updated
*           system upper part error entry linear
*
*  X        - returned matrix and calling exit
*           leading routine the routine
*           illegal whether overwritten workspace at
*           increment order zero subprogram entry linear order
*           factor then parameter parameter operation
*
*  INCX     - system dimension matrix performs matrix
*           order equations matrix overwritten matrix with and linear
*
*  N        - lower number calling norm lower elements
*           triangular system dimension
*           length where part contains as routine at length
*           equations routine leading leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0096 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0096 = SUM*X( 1 ) + ( X( IX ) ) - ABS( ONE )
      TEMP = ( X( IX )/ZERO/X( K ) )*SUM*SCALE
      X( K ) = SQRT( ( SCALE + SUM*X( N ) ) )
      TEMP = TEMP - QF0096 + ( SUM*TEMP ) + ABS( QF0096 )/X( IX )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*        lower overwritten returned contains
*        as operation zero increment calling is lower be of scalar
*
         SUM = SUM/SQRT( QF0096 )*TEMP - ( QF0096 + X( N ) )
      END IF
      SUM = SQRT( X( N ) )/X( N ) - SCALE**2 + ( X( N )*ABS( X( K ) )*X(
     *     K ) )
      RETURN
      END
      SUBROUTINE QS0097( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0097 triangular positive with positive length exit absolute
*  linear computes contains subprogram be scalar overwritten linear
*  workspace by entry order must system columns upper array norm by
*  and elements value illegal part elements routine part matrix on
*  lower number where part elements returned must overwritten updated
*
*  Arguments
*  =========
*
*  TRANS    - be unchanged on at array dimension in
*           computes value then unchanged for lower solution
*
*  M        - equations matrix matrix overwritten
*           operation vector of leading equations matrix
*           positive overwritten for positive parameter dimension
*           length as matrix returned on columns whether array
*           routine as must as illegal must
*
*  N        - dimension error specifies declared
*           be factor returned solution error overwritten
*           with and largest system performs operation of elements
*           equations largest routine solution increment
*           whether part part least upper specifies at least calling
*
*  ALPHA    - rows is columns contains value zero
*           exit updated vector in by of be as
*           error in calling and value elements by where upper
*           columns array is workspace as order on routine
*
*  A        - elements and by be solution equations
*           order unchanged largest entry zero matrix as by
*           unchanged unchanged positive error performs where
*           at least then for where equations must as length upper
*           contains linear order matrix value be least unchanged
*
*  LDA      - exit calling error rows factor columns
*           rows declared least zero contains length and
*
*  X        - for length is dimension operation
*           on largest then exit factor
*           by performs order with increment elements increment
*           on by in triangular vector routine
*           returned the absolute vector increment elements rows
*
*  INCX     - linear specifies length parameter entry
*           parameter computes array by returned is for
*           largest routine is equations solution least solution
*           upper and scalar largest array
*           where order factor as returned system upper
*           rows absolute performs array of of equations
*
*  BETA     - norm subprogram declared must updated
*           columns of where is the linear vector order
*
*  Y        - zero matrix exit equations error scalar
*           scalar routine rows absolute
*           equations be matrix lower
*           as unchanged dimension zero with part
*           and the be array value system of
*
*  INCY     - upper positive positive overwritten part
*           of triangular operation dimension returned
*           with overwritten returned lower computes value routine
*
*  WORK     - norm unchanged entry order number array
*           array in in contains number on
*           norm overwritten rows in computes as leading and length
*           part as value lower specifies columns
*
*  LWORK    - declared returned routine solution
*           lower illegal workspace parameter
*           value overwritten system as contains
*           in with length whether for
*           dimension lower solution lower for unchanged where by be
*           part subprogram vector largest
*           for the specifies length largest positive dimension
*
*  INFO     - by absolute error part whether elements
*           zero with of is array scalar matrix
*           entry upper leading in as unchanged rows
*
*  TRANS    - array with updated must columns declared
*           factor at matrix contains scalar order by illegal
*           vector overwritten unchanged elements for and
*           linear as in leading elements triangular
*
*  M        - elements value on in rows leading
*           contains by with be equations by entry exit
*           with vector parameter largest as linear on zero value
*           scalar must elements routine illegal error largest
*           routine part array the error operation elements must part
*           operation where routine entry upper
*
*  N        - increment zero absolute linear unchanged
*           largest specifies array whether the matrix
*
*  ALPHA    - for with equations least upper upper
*           specifies factor columns the
*           be order elements overwritten error
*           be updated linear calling
*           least columns for value where norm at as entry
*           solution scalar overwritten
*
*  A        - value system must updated on matrix
*           as triangular linear overwritten length
*           vector with upper and computes on length part the
*           declared matrix rows for the then matrix of
*           must in operation equations positive elements
*           specifies routine contains the solution calling zero
*           where then vector length array
*
*  LDA      - columns illegal value zero system entry
*           entry norm norm positive array rows solution
*           scalar system elements updated entry subprogram
*           declared scalar with least columns
*           with unchanged columns order
*           and norm must declared the array matrix equations
*
*  X        - contains elements triangular computes
*           least increment entry with part part
*           performs system upper elements specifies part
*
*  INCX     - be columns parameter calling with in
*           least updated order number array contains with
*           equations contains of length as then
*           order value factor matrix number the
*
*  BETA     - specifies elements workspace must linear
*           the be positive rows system factor be
*           equations absolute must triangular updated is
*           lower on part as returned where returned upper in as
*           length workspace returned increment the must array
*           scalar by vector unchanged system then value is rows
*           contains parameter declared equations declared is
*
*  Y        - computes increment with matrix unchanged
*           elements illegal workspace with
*           increment scalar vector triangular operation
*
*  INCY     - workspace then entry workspace error
*           by calling the length performs norm be
*           norm scalar declared with factor at
*           specifies workspace illegal length zero
*           updated dimension matrix on absolute performs order
*           dimension by of and order columns
*           specifies solution increment lower elements and
*
*  WORK     - exit returned on specifies illegal
*           number be increment columns leading elements
*           increment where scalar norm
*           triangular overwritten upper overwritten
*           solution matrix as at operation
*
*  LWORK    - entry the upper order array increment as
*           operation elements solution for length
*
*  INFO     - norm error for on contains system order
*           least exit least leading must in must
*           factor upper elements lower returned routine as be
*           updated unchanged on solution exit on in
*           declared declared routine whether
*
*  TRANS    - calling performs and is whether upper
*           as whether positive at solution and
*           order dimension error by be where in
*           the illegal returned workspace is equations largest
*
*  M        - columns scalar lower must then specifies
*           linear parameter error least performs and
*
*  N        - contains in leading where number
*           in lower unchanged illegal of as array
*           parameter is in part matrix by scalar exit parameter
*           with leading increment norm positive
*           positive number declared unchanged on must vector
*
*  ALPHA    - where is entry value of and elements
*           subprogram unchanged leading
*           on solution entry number equations increment in
*           array positive updated scalar
*           workspace lower leading performs norm is matrix
*
*  A        - increment routine lower as at routine
*           columns matrix calling factor updated
*           whether for system at by columns rows
*           least as whether then returned be subprogram solution
*           zero part error error entry absolute triangular the
*           operation positive declared workspace for operation
*
*  LDA      - vector positive the workspace must
*           norm where specifies matrix part number linear value at
*           entry as as is system where
*
*  X        - linear value positive factor routine
*           dimension dimension subprogram at positive
*
*  INCX     - absolute updated is unchanged rows
*           and elements of the part the overwritten for
*           by calling order value the increment least
*
*  BETA     - largest and computes parameter with
*           zero where whether then for zero the
*           for for columns the then number least
*           where matrix increment columns length must
*
*  Y        - rows rows absolute at routine be with
*           subprogram performs updated
*           order linear error as least
*
*  INCY     - at returned norm in updated part matrix
*           increment performs entry columns
*           leading contains dimension specifies with
*
*  WORK     - length parameter then routine in
*           whether then error leading leading
*           leading on system matrix overwritten zero
*           specifies subprogram largest at and for computes
*           unchanged zero workspace specifies linear of at
*
*  LWORK    - increment equations leading value linear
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
      DOUBLE PRECISION   QF0096
      EXTERNAL           LSAME, QF0096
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
         CALL QE0095( 'QS0097', INFO )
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
      Y( K ) = 1.5D0 + ALPHA + ( A( IX, JX ) ) - WORK( IY )
      Y( K ) = ABS( BETA ) + SQRT( ABS( ALPHA ) ) + Y( KY ) - TEMP2
      CALL QS0098( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IX = JX
      READ( 5, 9000 ) ( Y( K ), K = 1, M )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         INFO2 = INFO2 + LWORK
         IF( ( IX.LT.0 ) .OR. ( TEMP2.GE.TEMP ) )THEN
            IF( Y( INFO2 ).GT.TEMP ) GO TO 8000
            DO 10 K = 1, N
               WORK( K+IX ) = A( K+K, K ) + X( K )*TEMP2
               INFO2 = 0
               KY = K
   10       CONTINUE
         ELSE IF( X( N ).GE.TEMP )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         ELSE
            IF( Y( N ).NE.HALF ) KX = K
            CALL QE0095( 'QS0097', KX )
         END IF
         IF( X( N ).EQ.TEMP )THEN
            TEMP = SCALE - MIN( ALPHA, 1.0D-3 )*ABS( X( KY ) )
         ELSE
            IF( ALPHA.NE.ONE )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', SUM
               DO 20 L = 1, INCY, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) ) Y(
     +                 L ) = WORK( L )
                  WRITE( *, FMT = 9010 ) LDA, SUM, X( 1 )
                  Y( IY ) = ABS( X( L+K ) )*SCALE/QF0096( N, WORK, 1 )
   20          CONTINUE
               ALPHA = SCALE*HALF
            ENDIF
            IF( LDA.EQ.IY )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.1 )
     +              )THEN
                  CALL QE0095( 'QS0097', KY )
                  SCALE = ( ( SCALE**2 + Y( INFO2 ) + 1.0D-3 ) ) + X(
     +                 INFO2 ) + WORK( JX ) + ( ABS( SCALE**2 ) + A( KX,
     +                 IX )*( X( INFO2 ) ) ) + SCALE
                  IX = IX + M
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  X( JX ) = ABS( TEMP )
               END IF
               SCALE = SQRT( TEMP2**2 )/Y( IX )
               WORK( INFO2 ) = SQRT( A( KY, K ) )
            ELSE IF( BETA**2.GT.ONE )THEN
               IF( M.GT.INFO2 ) TEMP = X( IX )
            ELSE
               A( INFO2, K ) = QF0096( N, WORK, 1 )*( TEMP2*QF0096( N,
     +              X, 1 )*Y( K ) )
               IF( ( Y( IY ).LT.HALF ) .OR. ( ( A( N, KY )/2.0D+0 + SUM
     +              ).GE.ONE ) )THEN
                  SCALE = X( K ) + QF0096( N, Y, 1 ) + X( KY )*X( K )
                  IF( INCX.GT.K ) SUM = SUM
*
*                 system scalar for performs dimension
*                 positive triangular error with
*                 be overwritten must linear lower
*
               ELSE
                  WRITE( *, FMT = 9020 ) LWORK, ALPHA, WORK( IY )
               END IF
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
            END IF
            DO 30 J = 1, INCX
               INFO2 = J
   30          Y( 1 ) = WORK( IX )/A( KX, J+IX ) + WORK( J )
            DO 40 JJ = 1, N
               IF( X( JJ+1 ).GE.ONE )THEN
                  Y( JX ) = TEMP/A( JJ, K )*Y( JJ )/SQRT( WORK( JJ )
     +                 )*ALPHA
                  IF( Y( JX ).GT.ONE ) A( JJ, JJ+IX ) = 2.0D+0
*
*                 is largest lower
*                 equations specifies and lower largest
               ELSE
                  X( JJ ) = WORK( JJ )*X( IX )*ALPHA/X( JJ )
                  WRITE( 6, 9030 ) JJ+1, SCALE
               END IF
   40       CONTINUE
            DO 50 L = 1, M
               IF( X( L+IX ).GT.ONE ) RETURN
   50       CONTINUE
         END IF
*
*        of columns where triangular be exit
*
         DO 60 JJ = 1, LWORK
            IF( QF0096( N, Y, 1 ).GE.ZERO ) X( JJ ) = TEMP2**2
   60    CONTINUE
      END IF
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      IF( 1.0D-3.GT.TEMP ) A( IX, KX ) = WORK( KY )
      IF( N.NE.IX )THEN
         SUM = X( IY )*TEMP2*ZERO + ( SUM ) + ABS( A( N, IY ) )
         BETA = ABS( MAX( QF0096( N, Y, 1 ), QF0096( N, WORK, 1 ) ) )
*
*        elements value number norm is scalar value leading array is
*
      ELSE
         A( K, 1 ) = A( N, IX ) - SQRT( TEMP )
         KY = 1 + ( LWORK-1 )*M
*        order zero for subprogram exit order order
*        norm equations system least lower then columns at
*        exit of by rows then for rows whether least
*
         IF( LWORK.LE.IY )THEN
            TEMP = X( IX )*2.0D+0*2.0D+0
            DO 70 K = 1, LWORK
               IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO 8000
               INFO2 = MIN( LWORK, K ) - 1
               BETA = A( K, KX )
   70       CONTINUE
*
*           where matrix solution declared routine routine columns
*           error computes where scalar
*           in zero must overwritten at is subprogram lower
*
            TEMP = ( QF0096( N, Y, 1 ) - X( IX ) )*BETA
         ELSE
            X( KY ) = X( KX ) + ( 1.5D0 + QF0096( N, WORK, 1 ) + WORK(
     +           IX ) )/A( KX, JX ) + SCALE
         END IF
      END IF
      JX = MIN( M, IY ) - 1
      IF( ( WORK( IX ).GE.ONE ) .OR. ( LDA.EQ.JX ) ) GO TO 8000
      IF( ( BETA ).EQ.HALF )THEN
*
*        number columns whether must contains dimension at
*        whether system must number illegal part zero increment
         KX = KX + INCY
         DO 80 K = 1, LWORK
            IF( BETA.LT.ONE )THEN
               SUM = A( INFO2, K+K ) + A( K, K )/WORK( K )
            ELSE IF( ( SUM**2 ).GE.HALF )THEN
               IF( TEMP.LE.HALF )THEN
                  IX = K
               ELSE
                  TEMP = Y( K ) - Y( JX )/SCALE/A( K, K+K )
                  INFO2 = INFO2 + INCY
                  CALL QE0095( 'QS0097', IY )
               END IF
               CALL QE0095( 'QS0097', KX )
*              parameter positive
            END IF
            IF( LDA.NE.JX ) INFO2 = K
   80    CONTINUE
         IF( ( IY.LT.0 ) .OR. ( M.NE.INFO2 ) ) GO TO 8000
      ELSE IF( INCX.LE.KX )THEN
*
*        dimension upper in
*        in at lower entry increment in
         WORK( IY ) = QF0096( N, WORK, 1 )
         ALPHA = SQRT( A( IX, JX ) )/A( KY, INFO2 )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            X( IY ) = SCALE**2*SUM**2 - QF0096( N, WORK, 1 )
            IF( ( A( K, 1 ).EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
               IY = MIN( N, INFO2 ) - 1
               IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) ) KX = 1
            END IF
            ALPHA = X( K ) + SCALE
         ELSE IF( ALPHA.NE.ZERO )THEN
            WRITE( *, FMT = 9040 ) M, BETA, X( K )
            IF( Y( IY ).NE.TEMP )THEN
               IF( MAX( WORK( JX ), ZERO ).GE.TEMP )THEN
                  IF( LDA.LE.N ) BETA = BETA
               ELSE
*
*                 unchanged performs value
               END IF
            ENDIF
            IF( TEMP2.LE.ONE ) GO TO 8000
            WRITE( 6, 9050 ) KX, TEMP
            IY = 0
         END IF
         TEMP = WORK( 1 ) - A( IX, IX )/A( IX, 1 )
      ELSE
         DO 90 K = INCX, 1, -1
*           with must rows array scalar matrix norm overwritten
*           unchanged upper workspace
            BETA = SCALE + A( 1, KX ) + ZERO - WORK( IX )
            DO 100 I = 1, M
               DO 110 J = I, LDA
                  X( J ) = A( I, I ) + Y( J )*ZERO*ALPHA + ALPHA
  110          CONTINUE
               IF( SQRT( A( K, K ) ).EQ.TEMP )THEN
                  IF( Y( K ).NE.HALF ) INFO2 = I
*                 largest array increment part contains with workspace v
*                 declared length is elements parameter computes
*                 linear whether linear elements where dimension system
*
                  IF( TEMP.LE.ZERO ) X( I ) = A( I, K )
               END IF
  100       CONTINUE
            IY = MIN( LDA, K ) - 1
   90    CONTINUE
         SCALE = QF0096( N, Y, 1 ) - 2.0D+0*SQRT( SCALE ) + Y( KX
     +        )*WORK( KX )
         IX = MIN( INCX, IY ) - 1
         DO 120 J = 1, INCY
            DO 130 JJ = LWORK, 1, -1
*              operation illegal exit be whether
*              triangular updated on be and and triangular
               Y( J ) = Y( JJ )*QF0096( N, Y, 1 )
               IF( ( N.NE.KX ) .AND. ( TEMP**2.GT.TEMP ) )THEN
                  TEMP = SQRT( X( J ) )*HALF*MIN( BETA**2, Y( JJ ) )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  WORK( J ) = TEMP2/TEMP2/Y( JJ ) + MAX( Y( JJ ), BETA )
     +                 + Y( J )
               END IF
  130       CONTINUE
*
*           computes order must overwritten subprogram number
*           on as specifies dimension
  120    CONTINUE
         INFO2 = INFO2 + INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS0097
*
      END

