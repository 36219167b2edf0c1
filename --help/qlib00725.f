      SUBROUTINE QE00PU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PU entry least zero matrix entry solution in least routine
C  number absolute entry with value part is calling exit entry at
C  leading value value routine computes triangular positive dimension
C
C  Arguments
C  =========
C
C  SRNAME   - length solution value declared part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PV absolute entry is as illegal illegal updated at of
c  subprogram with on part scalar upper system routine must is upper
c  returned is columns for must zero as solution performs entry
c  for performs computes for parameter value increment columns
c  of updated computes number illegal operation unchanged must part
c
c  Arguments
c  =========
c
c  TRANS    - for elements lower as error upper least
c           exit lower error subprogram linear value
c           calling zero columns unchanged workspace
c           whether value whether norm
c
c  M        - performs illegal exit elements routine
c           vector by parameter is be linear whether system
c           positive at calling columns order
c           number operation part lower contains whether increment
c           returned array operation unchanged dimension rows
c           number array factor entry solution
c           length the overwritten on matrix elements updated
c
c  N        - updated number lower factor upper on
c           on columns norm be where whether where then
c           is absolute contains contains absolute positive
c           system linear value computes
c           length linear returned the
c           at array lower order length increment of
c           where illegal dimension and operation overwritten
c
c  ALPHA    - for in parameter performs order order
c           for computes zero norm calling elements on contains
c           calling entry absolute lower as columns
c           solution then number vector exit workspace error
c           number operation part is absolute subprogram illegal on
c
c  A        - upper overwritten for factor and upper
c           must scalar linear computes parameter and order is
c           order with is rows on length be workspace equations of as
c           factor parameter where columns updated
c           elements calling on returned
c           must overwritten length then of zero length upper
c           in system specifies as contains
c
c  LDA      - value least positive exit subprogram
c           leading whether exit in linear system norm
c           returned number lower subprogram
c           is array subprogram scalar norm calling where
c           updated performs as value unchanged routine
c           routine vector error absolute increment zero
c
c  X        - contains equations order lower vector is
c           exit where on computes whether factor
c           workspace calling must positive computes
c           matrix value at exit calling error entry dimension
c
c  INCX     - dimension rows unchanged of contains on
c           overwritten parameter computes workspace positive
c           part specifies is leading be absolute unchanged at
c           parameter upper columns error computes
c
c  BETA     - illegal part whether leading error
c           computes computes error array columns operation
c
c  Y        - must subprogram norm illegal entry
c           computes positive by where by absolute at
c           upper parameter error entry entry
c           by matrix and is elements for length
c           error leading scalar in number
c           scalar as number the lower
c
c  INCY     - solution least as computes value
c           where system declared number lower number
c           by overwritten computes performs
c           with specifies where and is
c           then with operation updated norm specifies illegal of
c
c  WORK     - array as declared part rows error
c           increment norm returned factor with rows must
c           declared computes then dimension
c           the scalar calling unchanged is unchanged as
c           norm vector absolute absolute largest linear upper
c           absolute on number computes
c           operation absolute by unchanged in exit updated
c
c  LWORK    - zero solution largest overwritten
c           declared absolute and declared
c           linear elements with triangular as
c
c  INFO     - dimension value at unchanged triangular
c           error workspace performs order matrix returned
c           increment overwritten zero elements absolute and illegal
c
c  TRANS    - dimension unchanged and with workspace
c           lower subprogram dimension calling be error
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00PU( 'QS00PV', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
c
c     leading triangular workspace
c
      DO 10 L = 1, N
         TEMP2 = X( L ) + BETA**2
         KX = KX + LWORK
         DO 20 J = 1, LDA
c
c           positive elements in zero returned rows part matrix
c           is part calling whether elements for
c           whether for by overwritten
c
c           be rows lower routine computes in array error array with of
c
            TEMP = BETA + Y( L )
            WORK( J ) = SCALE**2
   20    CONTINUE
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) ) GO TO 8000
         IF( ( A( L+K, L ).EQ.TEMP ) .OR. ( BETA.LT.ZERO ) ) IY = L
   10 CONTINUE
      BETA = X( IX ) + Y( JX )/( A( IX, KX )*ALPHA + Y( K ) )
      WRITE( 6, 9000 ) IY, TEMP2
      WRITE( *, FMT = 9010 ) INCY, SUM, WORK( N )
      A( JX, IX ) = A( K, K )/ALPHA + ( X( INFO2 ) + ( WORK( KX ) +
     &     TEMP2**2 )*BETA )
c     operation upper the performs is of is
c
c
c     returned triangular number
c
      IF( ( X( N ).NE.HALF ) .AND. ( SCALE**2.LT.TEMP ) ) RETURN
      INFO2 = INFO2 + INCY
      WORK( KY ) = SCALE**2*TEMP
      IF( ( SUM**2 + SUM*ALPHA**2 ).LT.ONE ) KY = N
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
c
c     returned columns in factor then whether scalar value
c
      IF( BETA.LT.HALF )THEN
         A( IX, KX ) = TEMP2 + ALPHA**2
         Y( IX ) = TEMP/WORK( KX )
         X( KY ) = X( N ) + SCALE**2/A( JX, N ) + X( K )/( SQRT( BETA**2
     &        ) + A( INFO2, N ) - BETA**2 )
         IF( TEMP.EQ.ONE )THEN
            Y( N ) = SUM - Y( N )
            PRINT *, 'VALUE OF BETA IS ', TEMP2
c
c           elements equations upper must
c           of increment dimension parameter contains
c           dimension zero matrix value solution entry vector positive
c
         ELSE
            DO 30 I = 1, N
               A( K, I+1 ) = A( I, I+K )
               SUM = X( I )
               WORK( I ) = ZERO - WORK( I )
   30       CONTINUE
            IF( SCALE**2.NE.HALF )THEN
               IF( ( Y( INFO2 ).LT.ONE ) .AND. ( ABS( WORK( IY )
     &              ).LT.HALF ) ) RETURN
               IF( TEMP2**2.NE.HALF )THEN
                  IF( TEMP2.LT.TEMP ) A( 1, 1 ) = 1.0D-3
               ELSE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = X( 1 )
                  CALL QE00PU( 'QS00PV', INFO )
                  IF( LDA.NE.KX ) Y( 1 ) = WORK( IX )
               ENDIF
               DO 40 J = 1, INCX
                  IX = IX + LWORK
c
c                 solution parameter computes positive
c                 zero then in be zero value of on returned
c                 then system linear as
c
                  IF( LDA.NE.J+1 ) RETURN
   40          CONTINUE
            END IF
            DO 50 I = 1, LWORK
               IF( LSAME( TRANS, 'C' ) ) RETURN
   50       CONTINUE
         ENDIF
      ELSE IF( LDA.NE.1 )THEN
         X( K ) = SQRT( Y( INFO2 ) )
         DO 60 L = 1, LWORK
            X( L ) = ONE
c           largest solution linear computes the the
c
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00PV
c
      END

      SUBROUTINE QS00PW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PW triangular positive be in factor largest leading
c  exit be array with as linear with overwritten on part leading
c  dimension on and zero unchanged order declared updated linear
c  must largest value lower on calling order part updated at of
c
c  Arguments
c  =========
c
c  TRANS    - workspace value matrix columns exit be
c           exit then triangular then returned error upper
c           factor calling on factor updated and
c           routine absolute absolute computes columns length with
c           rows solution contains updated matrix parameter
c           be for solution returned declared
c           least rows error then triangular least the
c
c  M        - leading where parameter elements
c           parameter must order by updated triangular
c           vector increment performs dimension
c
c  N        - increment exit operation error in as be
c           on solution absolute solution system lower upper
c           and with be unchanged columns number upper
c           returned solution dimension largest where norm
c           subprogram be zero for zero by part operation must
c           and must illegal array for
c
c  ALPHA    - the part equations zero rows with entry
c           norm value matrix positive must operation
c           positive overwritten array matrix by matrix
c
c  A        - computes overwritten operation order
c           zero subprogram order number matrix returned
c           overwritten error unchanged must equations routine
c           declared routine overwritten
c           number upper and system the
c           part operation contains the with must exit declared
c           for subprogram part linear number
c
c  LDA      - exit scalar be illegal entry increment
c           rows norm columns is illegal must array
c           elements matrix elements matrix
c           is rows is computes contains
c           array workspace at operation elements
c
c  X        - linear triangular by must columns
c           overwritten dimension
c           zero where error order routine largest largest
c           error be equations the by contains upper scalar
c           entry error contains at
c
c  INCX     - order lower least calling length part
c           order array value unchanged largest returned
c           absolute error dimension the and absolute lower
c
c  BETA     - error unchanged scalar entry contains
c           routine length equations routine is of overwritten
c           where part on largest at part
c
c  Y        - array must of unchanged whether on and
c           in length computes performs scalar with
c           where entry contains upper on
c           equations of where order of error
c           array then positive parameter where upper on matrix
c
c  INCY     - whether absolute parameter norm
c           overwritten contains calling leading elements vector rows
c
c  WORK     - as zero returned as is declared declared
c           returned part then and entry increment
c           increment by in part order workspace norm as
c           the and performs least then number part
c
c  LWORK    - lower updated contains is as positive
c           of part parameter by unchanged illegal
c           entry lower illegal dimension workspace
c           entry unchanged operation exit
c           linear whether illegal triangular
c
c  INFO     - workspace performs rows then the on
c           must as must and leading norm routine
c           leading unchanged positive contains
c           norm is dimension of factor length at
c           error rows absolute must unchanged
c           entry number upper columns specifies subprogram as at at
c           matrix order subprogram entry by
c
c  TRANS    - illegal parameter specifies calling
c           returned length norm entry array largest elements
c           be overwritten unchanged matrix matrix columns order
c           upper zero zero computes for
c           order order for performs rows scalar
c
c  M        - largest positive number length unchanged
c           order leading is by columns the value length array in
c           unchanged must leading contains and number factor
c           specifies order on where be with as
c           contains columns performs updated
c
c  N        - must on specifies by the upper then
c           part as largest returned number the operation
c           workspace must for in norm the least is declared with
c           performs on specifies entry columns
c           norm subprogram in scalar
c           leading rows computes length exit number
c
c  ALPHA    - parameter scalar on operation for in and
c           scalar workspace and contains
c           at entry calling declared by array
c           the returned array increment and updated
c
c  A        - illegal parameter array contains norm is
c           illegal exit entry leading updated
c           on computes order upper performs absolute value
c           subprogram must in routine matrix operation array
c           contains leading be operation whether
c
c  LDA      - equations length in largest whether on
c           error on on triangular system error on
c           largest unchanged norm contains in
c           number rows rows columns
c           lower with zero workspace vector computes part
c           subprogram then entry be performs exit length
c           as is largest routine updated linear in
c
c  X        - declared with factor parameter is value
c           and lower scalar increment zero updated length lower as
c           vector parameter scalar columns returned order error
c           then matrix illegal where illegal order
c
c  INCX     - illegal parameter declared rows in
c           subprogram lower scalar contains
c           computes updated calling number whether
c           contains entry be for declared returned
c           unchanged routine be must specifies entry scalar
c
c  BETA     - where upper solution dimension then
c           elements then where for
c           and workspace order dimension
c           leading increment dimension
c           computes whether scalar at where
c           system length triangular part part by error
c           by on number where workspace array value
c
c  Y        - factor as number routine must length
c           computes workspace value by
c           must returned parameter be
c           least contains entry on leading
c           elements scalar with whether solution then zero specifies
c
c  INCY     - solution error whether workspace length
c           where whether lower routine lower as
c
c  WORK     - at largest norm calling increment vector
c           positive contains subprogram declared
c           zero declared at and as rows
c           least as absolute then returned subprogram
c           in array in zero triangular largest
c           part the on zero factor contains
c
c  LWORK    - linear as unchanged matrix absolute
c           linear error in length as on
c           contains least then performs whether at then array
c           illegal absolute must number where value
c           zero length solution performs
c           absolute of error contains by
c           part is linear largest columns factor
c
c  INFO     - specifies on positive is rows positive
c           by elements system by by order part computes with is
c           zero length the order the whether contains
c           matrix absolute be illegal whether
c           routine positive unchanged absolute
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00PU( 'QS00PW', INFO )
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
      Y( IX ) = TEMP
      A( IX, IX ) = Y( KX )*SUM**2/BETA/( Y( IX ) + SUM )/X( IY )
      DO 10 I = 1, LWORK
         INFO2 = INFO2 + LWORK
         DO 20 K = 1, N, 2
            IF( N.GT.IX )THEN
c
c              length unchanged the be system scalar and
c              system matrix equations overwritten declared largest
c              performs routine by part must linear lower
c
               DO 30 L = LWORK, 1, -1
                  IF( ( INFO2.LT.0 ) .OR. ( ALPHA.GE.TEMP ) ) WORK( IX )
     $                 = BETA
                  IF( ( X( I ).NE.ZERO ) .AND. ( INFO2.LT.0 ) ) RETURN
                  CALL QS00PV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
            ELSE
c
c              triangular overwritten
c
            END IF
            DO 40 J = 1, LWORK
               IF( LSAME( TRANS, 'N' ) ) RETURN
               DO 50 L = 1, LWORK, 2
                  WRITE( 6, 9000 ) I+K, SUM
   50          CONTINUE
               IF( LSAME( TRANS, 'C' ) ) BETA = ZERO
   40       CONTINUE
            KY = MIN( N, K ) - 1
   20    CONTINUE
         IF( TEMP2.NE.HALF )THEN
            IF( INCY.GT.INFO2 ) GO TO 8000
            IF( M.GT.I )THEN
               IF( ( A( I, I ).LT.ZERO ) .OR. ( ALPHA.EQ.TEMP ) ) GO TO
     $              8000
               DO 60 J = 1, LWORK, 2
                  IF( ( N.NE.I+IX ) .OR. ( INCY.GT.INFO2 ) ) RETURN
                  A( J, I ) = X( J ) - Y( KY ) - X( J )
   60          CONTINUE
            ENDIF
            WORK( I+1 ) = WORK( I )*A( I+1, I )
            IF( ( A( IX, I ).NE.TEMP ) .OR. ( SQRT( TEMP2**2 ).NE.HALF )
     $           )THEN
               IY = 0
               CALL QE00PU( 'QS00PW', JX )
            END IF
         ELSE IF( ( A( N, I+K ) + Y( I ) + WORK( I+IX ) ).LE.HALF )THEN
            A( I, I ) = TEMP*SUM
         ELSE
            DO 70 JJ = 1, N
               CALL QS00PV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
            TEMP = WORK( I+K )/Y( IX )*HALF*Y( I )
         END IF
   10 CONTINUE
      IF( M.GT.IX ) RETURN
      X( KX ) = Y( N )*TEMP2/HALF
      WORK( IY ) = HALF + A( INFO2, 1 )
      IF( ( INFO2.LT.0 ) .OR. ( A( JX, K ).LE.ONE ) )THEN
         SCALE = WORK( IX )
         DO 80 I = 1, N
            IF( LSAME( TRANS, 'T' ) )THEN
               X( JX ) = WORK( I+1 )*1.5D0
            ELSE IF( ( LWORK.EQ.I ) .OR. ( X( I ).EQ.HALF ) )THEN
               INFO2 = MIN( LDA, I ) - 1
c
c              calling whether array of calling
c
               SUM = ALPHA
            ENDIF
            ALPHA = SQRT( MAX( SUM**2, X( KY ) ) )
            IF( A( I, I ).GT.HALF )THEN
               IF( ( SCALE**2 ).EQ.ZERO ) KX = K
               IF( X( I ).EQ.TEMP ) BETA = SQRT( ( TEMP**2 + BETA ) )
               CALL QE00PU( 'QS00PW', INFO2 )
            ELSE IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               IF( TEMP.EQ.ZERO )THEN
                  WRITE( 6, 9010 ) I, TEMP2
               ELSE IF( X( I ).GE.TEMP )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
               ELSE
                  Y( IY ) = A( I, I )*SQRT( X( I+1 ) ) + X( I ) - A(
     $                 I+IX, I ) - A( I, I )
                  BETA = ( MAX( TEMP, TEMP ) )
               END IF
               WRITE( 6, 9020 ) KX, TEMP2
            ELSE
               IF( M.NE.I ) GO TO 8000
               IF( SQRT( X( I ) ).LT.ZERO ) GO TO 8000
               IF( BETA.LE.TEMP )THEN
                  SCALE = X( I )*TEMP*TEMP2
               ELSE
                  WORK( K ) = Y( I )
c                 positive length the leading leading unchanged least an
c                 whether then largest then dimension
c                 lower on least lower subprogram increment system and
                  WRITE( *, FMT = 9030 ) LDA, ALPHA, WORK( I )
               END IF
            END IF
            WORK( I ) = WORK( I+K ) + SQRT( ABS( A( I, I ) ) )/BETA
            TEMP2 = SCALE/TEMP - MAX( A( I, I ), A( KY, I ) )
   80    CONTINUE
         WORK( JX ) = X( KY )*SUM
         SUM = ALPHA**2
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         A( N, N ) = BETA + X( N )
         DO 90 I = 1, INCX
c
c           leading unchanged length
            CALL QE00PU( 'QS00PW', INFO )
            DO 100 J = LDA, 1, -1
               Y( J ) = SUM*MIN( ABS( A( J, J ) ), A( J, J ) )
  100       CONTINUE
            ALPHA = A( I, I )
            IF( LDA.GT.I ) INFO2 = I
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00PW
c
      END

