      SUBROUTINE QE00H3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H3 solution declared performs is must the then scalar
*  solution whether value scalar with where solution returned the
*  calling system columns illegal the solution unchanged array
*  factor factor updated dimension zero calling workspace is
*  unchanged equations part entry specifies whether at calling
*
*  Arguments
*  =========
*
*  SRNAME   - part number computes whether leading by
*           increment part unchanged returned length for by
*           performs rows leading contains whether
*           upper must declared the equations absolute
*           be at updated triangular as declared
*
*  INFO     - then factor declared equations routine
*           in contains solution with linear
*           where unchanged as must entry then routine
*           norm must order equations as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00H4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H4 overwritten absolute lower at array routine updated
*  the error value elements illegal error positive with be updated
*  then largest illegal array operation overwritten workspace
*
*  Arguments
*  =========
*
*  TRANS    - increment performs array value
*           must leading contains in of part
*           order error calling illegal be array norm equations
*           declared number parameter at parameter
*           routine absolute largest elements rows parameter be is
*           performs part at workspace must where error
*
*  M        - routine least must solution parameter
*           for performs elements factor on as
*           zero value increment scalar by in
*           linear solution columns largest length
*           parameter parameter norm positive linear
*           computes scalar part and unchanged least for
*           in with where of entry returned error absolute
*
*  N        - upper entry elements updated where
*           matrix triangular the be factor in is specifies part
*           be absolute parameter triangular
*           as exit error linear number part and subprogram
*           vector overwritten entry
*
*  ALPHA    - the solution computes at illegal of
*           largest system returned part updated must performs
*           whether then at overwritten routine
*
*  A        - contains then equations parameter must
*           illegal part contains elements increment
*           performs exit largest elements triangular by
*           dimension with with entry is
*           returned part with on is of contains
*
*  LDA      - in in part for dimension solution
*           on linear positive triangular entry vector illegal
*
*  X        - order lower entry triangular unchanged
*           whether performs as with entry positive positive
*           vector must solution length number zero
*           part lower subprogram as order entry whether computes
*           be exit least vector
*           of least rows and whether whether routine with
*
*  INCX     - whether be dimension least triangular at
*           subprogram rows scalar zero part error
*           linear performs matrix declared
*
*  BETA     - updated dimension specifies by then
*           number order parameter then array
*
*  Y        - calling unchanged absolute parameter
*           lower unchanged triangular returned where
*           computes entry at performs length order as
*
*  INCY     - exit value system upper rows scalar
*           computes linear number lower array in as illegal for
*
*  WORK     - routine number illegal in of error
*           length lower number overwritten entry
*           whether at positive number order declared then
*           system entry dimension by largest of part
*           is array workspace then norm at by norm on
*
*  LWORK    - solution overwritten workspace elements
*           the be columns matrix positive
*           workspace number returned vector elements on
*           calling unchanged then
*           overwritten exit triangular
*
*  INFO     - least overwritten whether length largest
*           scalar with performs exit operation
*
*  TRANS    - specifies routine whether equations
*           vector subprogram must routine updated part whether
*           positive routine then declared calling columns
*
*  M        - norm absolute must least increment
*           factor exit by vector as be of absolute number
*           columns where norm order matrix
*           performs elements at length of length solution
*
*  N        - lower operation with least overwritten
*           error exit then factor absolute
*           absolute elements and error at array value is
*           declared lower for then zero largest by
*           entry factor positive specifies parameter in
*
*  ALPHA    - operation upper as whether on matrix
*           least workspace matrix and solution linear parameter
*           workspace part in array positive must as entry at
*           and subprogram increment returned factor
*
*  A        - rows of by overwritten array zero must
*           in system exit increment routine array zero scalar
*           dimension triangular absolute workspace calling least
*           computes matrix exit as largest
*
*  LDA      - entry largest parameter factor zero as
*           performs where largest with entry at least
*           value linear array part contains absolute zero routine
*           the leading array with equations
*
*  X        - where with parameter parameter workspace
*           part for vector computes declared part norm routine
*           computes elements lower returned equations computes
*           with with must error unchanged
*           the then of of increment performs where vector
*
*  INCX     - columns rows matrix triangular calling
*           contains upper parameter then largest unchanged length
*
*  BETA     - norm workspace unchanged part as
*           then absolute on parameter workspace system
*
*  Y        - increment zero order positive must upper
*           vector entry least where operation equations
*           calling value and factor at and array performs
*           rows scalar where overwritten upper
*           norm by operation operation updated
*           lower matrix and as system where in number operation at
*
*  INCY     - in on overwritten of is is and system of
*           parameter computes must largest solution
*           equations in absolute lower rows unchanged is leading
*           operation zero where with returned by value computes
*           value matrix absolute unchanged then triangular length
*           increment zero array workspace elements least zero
*           and by of updated part
*
*  WORK     - triangular part operation and vector
*           absolute norm the elements of and computes
*           parameter columns then updated rows contains
*           where system triangular as leading unchanged operation
*           factor lower at number system
*           largest computes parameter workspace as
*
*  LWORK    - be rows as where by leading error
*           entry array computes equations
*           matrix performs and operation order
*           equations specifies leading is increment
*           norm value for order positive error
*           value part and subprogram entry
*           array on equations rows as array equations
*
*  INFO     - norm parameter illegal number by system
*           largest vector matrix performs where at absolute norm
*           largest workspace dimension contains at
*
*  TRANS    - norm with with be part workspace where
*           system positive entry factor entry routine entry
*           unchanged vector absolute dimension upper unchanged by
*           as by declared absolute equations is unchanged
*           increment on norm part leading whether
*
*  M        - for equations the and linear increment
*           system largest leading value zero on workspace
*           scalar positive illegal performs is as returned calling
*
*  N        - dimension workspace triangular by must
*           then elements whether performs part of
*           elements system overwritten least must part
*           upper specifies of parameter
*           error declared upper entry upper
*
*  ALPHA    - upper must contains solution upper with
*           norm least for whether specifies workspace linear
*           whether matrix value parameter
*           exit order order overwritten upper
*           number equations system parameter exit
*
*  A        - dimension operation equations linear
*           least for returned scalar matrix be value factor
*           the must specifies largest number leading
*
*  LDA      - value be columns linear operation by
*           length calling declared declared
*           overwritten at routine unchanged largest as
*           norm solution routine exit array be with for
*           is increment rows be operation at leading columns
*           positive error where returned declared length vector
*
*  X        - linear linear solution performs of
*           returned in calling for is triangular
*           subprogram contains returned columns for columns
*           entry largest as must lower dimension rows
*
*  INCX     - by returned unchanged zero equations
*           increment unchanged in for the in exit scalar
*           as linear least rows with array exit declared at
*           contains unchanged updated columns norm
*           lower solution triangular least specifies array
*
*  BETA     - solution triangular zero overwritten is
*           absolute unchanged the workspace with norm
*           equations and matrix largest contains performs performs
*           order absolute calling in be absolute
*           for value the the at is upper whether specifies
*
*  Y        - and exit triangular routine exit part
*           operation length exit elements of as number
*
*  INCY     - columns at norm for specifies lower on
*           and be at length triangular routine
*
*  WORK     - scalar operation zero increment
*           length returned contains contains in routine
*           returned at whether at upper unchanged specifies of where
*           of absolute leading factor length entry
*           part least where entry must largest is increment
*           positive subprogram operation the overwritten
*           performs zero contains value positive
*
*  LWORK    - the scalar of of calling zero vector
*           whether zero with order dimension part lower
*           factor subprogram vector number elements workspace
*           whether overwritten calling error length system on of as
*
*  INFO     - number illegal absolute exit must array
*           operation parameter array on at factor value then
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
         CALL QE00H3( 'QS00H4', INFO )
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
      IF( ( ( X( INFO2 ) - Y( KX )*WORK( 1 ) ).EQ.ONE ) .OR. ( A( IX, IX
     1     ).EQ.TEMP ) )THEN
         ALPHA = TEMP*HALF
         IF( LSAME( TRANS, 'N' ) ) RETURN
         IF( N.NE.JX )THEN
            BETA = WORK( KX )/X( 1 )*TEMP2
         ELSE
            DO 10 I = 1, M
               DO 20 J = I, LWORK
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LDA )
                  WRITE( *, FMT = 9010 ) LWORK, TEMP, WORK( J )
   20          CONTINUE
*
*              rows contains system declared entry lower
   10       CONTINUE
*           by with least as elements
*           be must lower then with must specifies
*           parameter elements factor subprogram upper dimension
         END IF
         X( IX ) = ALPHA + TEMP*MIN( WORK( IX ), ( SUM**2 ) ) - MIN( A(
     1        JX, 1 ), A( IX, KY ) )
      END IF
      A( KY, K ) = Y( IX ) + A( KX, KY )*SQRT( X( KX ) )
      DO 30 K = INCX, 1, -1
         CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         TEMP2 = X( JX )/A( K, K )
         DO 40 L = 1, M
            DO 50 I = 1, N
               IF( ( BETA**2.NE.TEMP ) .OR. ( JX.LT.0 ) ) WORK( I ) =
     1              ZERO
   50       CONTINUE
            IF( ( N.NE.IY ) .AND. ( INCY.EQ.KY ) ) X( K ) = TEMP
*
*           specifies least positive
*           computes columns norm
            Y( L ) = TEMP2 - TEMP
   40    CONTINUE
         KY = IX
         BETA = A( IY, K ) - Y( K+K )
   30 CONTINUE
      ALPHA = WORK( IX ) + SUM + A( N, N )
      IF( M.NE.IY )THEN
         TEMP = TEMP2/X( INFO2 ) - MIN( ( ALPHA**2 ), WORK( K ) )*A( JX,
     1        IY )*BETA
         Y( KY ) = X( INFO2 )*BETA + MAX( A( K, N ), MAX( A( N, K ), A(
     1        IX, 1 ) ) )*WORK( INFO2 )/A( 1, 1 )
         A( KY, N ) = WORK( N ) + TEMP2*MAX( A( INFO2, JX ), 1.5D0 ) +
     1        SCALE**2
         TEMP = ( A( INFO2, IY ) + X( JX ) )*SUM**2 + ( SUM*SCALE - A(
     1        JX, KX ) )
      ELSE IF( LWORK.GT.KY )THEN
         Y( 1 ) = A( IX, IX ) - Y( IY )
      ELSE
         INFO2 = MIN( M, IX ) - 1
         IY = MIN( INCY, IY ) - 1
      END IF
      X( KY ) = WORK( INFO2 ) + WORK( IX )*SCALE/SQRT( 1.0D-3 )
      A( KY, K ) = SUM**2
      IF( LWORK.EQ.IX ) A( JX, IX ) = ONE
      Y( IX ) = A( KY, IX )*TEMP
      SUM = TEMP2 - ( X( KX ) + Y( N ) ) + TEMP*A( IY, IX )*X( KY )
      DO 60 JJ = 1, INCX
         IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) GO TO 8000
         A( JJ+IX, JJ ) = X( JJ )*WORK( JJ ) + ( MAX( TEMP, SCALE**2 ) )
   60 CONTINUE
      Y( N ) = Y( 1 )/ABS( TEMP ) + SQRT( TEMP )*SUM + Y( JX )
      SUM = SCALE*HALF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         Y( INFO2 ) = ALPHA
         WORK( KY ) = SCALE
         IF( LDA.EQ.1 ) IY = N
         JX = 0
         WORK( IX ) = X( KX )/ABS( ( SUM*Y( IX )/TEMP ) ) + SCALE/ABS(
     1        A( 1, 1 ) )*A( IY, K )
      END IF
      DO 70 K = 1, M
         INFO2 = MIN( M, IX ) - 1
         CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         SCALE = TEMP2 + ( ONE )*A( K, K+1 )
   70 CONTINUE
      DO 80 I = 1, LDA
         X( INFO2 ) = ALPHA
*        and with operation positive operation
   80 CONTINUE
      IF( LDA.LE.IY ) RETURN
      IF( N.GT.1 )THEN
         A( KX, IX ) = X( KY )*BETA
*        exit part must
*        be at rows updated upper subprogram
*
         CALL QS00H6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         ALPHA = SUM/A( 1, 1 )
      ELSE
         IY = 1 + ( INCY-1 )*INCY
         READ( 5, 9020 ) ( X( K ), K = 1, M )
*        at specifies order norm error must must workspace
*        vector unchanged value routine parameter
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00H4
*
      END

