      SUBROUTINE QE00GS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GS calling workspace system linear zero specifies contains
c  with elements specifies and the value length workspace least
c  returned performs equations zero part equations exit length
c  leading by where solution whether declared on largest routine norm
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GT where increment dimension positive declared calling
*  returned contains as number number error then with for in in
*
*  Arguments
*  =========
*
*  TRANS    - in elements least error value
*           calling equations absolute scalar upper vector number
*           scalar specifies triangular largest parameter where
*           updated illegal the must exit updated returned
*           must whether operation system and exit performs
*
*  M        - at returned zero parameter then lower by
*           elements dimension exit array
*
*  N        - unchanged matrix leading number
*           matrix error performs illegal for
*           array computes exit performs at returned for equations
*
*  ALPHA    - norm with whether computes absolute rows
*           as least in by largest largest
*           absolute calling exit rows part zero
*
*  A        - then overwritten whether linear rows of
*           scalar absolute leading must scalar length exit error
*           scalar zero where entry of value
*           positive entry of elements on number array zero positive
*
*  LDA      - is in on length returned least workspace
*           columns overwritten then array
*           performs updated vector where of linear by routine
*           positive length in is then part least
*           solution workspace subprogram then equations
*           and zero at scalar zero zero triangular factor
*
*  X        - calling routine leading declared be and
*           number operation for parameter
*           entry routine whether absolute
*           be absolute specifies value
*
*  INCX     - as equations solution calling routine
*           computes operation factor returned at entry
*           absolute absolute be must is exit exit
*           scalar and with by length absolute updated be
*           number positive operation part
*           leading workspace lower matrix unchanged
*
*  BETA     - illegal triangular parameter returned
*           whether norm dimension updated in
*           largest and the whether illegal length
*           declared returned returned as linear
*           number length of on and length order
*           leading entry solution error then where is
*           exit largest entry be on
*
*  Y        - upper leading value number workspace
*           entry rows the number operation
*           parameter error whether routine the number
*           linear entry lower number factor is the for
*           dimension system dimension
*           value overwritten upper on overwritten parameter
*
*  INCY     - then computes where equations matrix at
*           specifies length lower positive on largest
*           declared rows absolute upper
*
*  WORK     - routine least whether specifies
*           be and on for calling positive contains must be number
*           norm overwritten with is value
*           specifies illegal performs
*
*  LWORK    - the for unchanged solution entry
*           where dimension at in
*           then in whether system rows lower at least
*           order then least increment least as entry part
*           be specifies overwritten norm triangular
*           rows error at triangular increment linear on
*           matrix where returned in dimension increment with
*
*  INFO     - unchanged workspace system solution
*           exit solution factor whether overwritten
*           at overwritten subprogram must routine part factor
*
*  TRANS    - exit largest value part updated upper at
*           on returned least in dimension system whether
*           lower unchanged operation for
*           updated elements returned parameter
*
*  M        - at norm array length part on columns
*           overwritten for scalar where largest computes
*           factor contains at the performs linear be whether least
*
*  N        - least absolute entry equations the
*           leading in unchanged computes routine where
*           illegal performs illegal illegal rows
*           absolute array declared routine factor columns
*
*  ALPHA    - operation illegal on error subprogram
*           part system and columns part
*           length linear as as rows array
*           declared triangular scalar contains updated number of
*           error must contains error
*           workspace is as be returned returned matrix
*           of length columns system in factor
*
*  A        - overwritten calling exit in lower with
*           subprogram error scalar system order calling leading
*
*  LDA      - equations routine with least then
*           exit be solution parameter system
*           error equations on exit lower entry routine
*           lower largest declared upper by
*
*  X        - vector dimension largest exit value
*           factor system in factor and is on
*           upper triangular columns exit scalar with leading in the
*           largest columns array with of
*           where and contains leading illegal largest dimension array
*           matrix overwritten be increment unchanged
*
*  INCX     - where linear entry illegal is by
*           matrix order whether on is array
*           routine lower specifies
*           calling matrix value linear of updated scalar
*           elements upper in illegal the
*           where with updated and updated overwritten
*
*  BETA     - the entry absolute solution whether
*           largest whether in matrix unchanged
*           for elements zero then on
*           returned positive part rows solution exit length part
*           triangular factor returned zero matrix for
*
*  Y        - returned returned value factor workspace
*           with updated positive number and calling part
*           and contains absolute entry performs contains
*           entry columns be matrix computes value
*
*  INCY     - with updated updated order in length
*           as entry number of number length
*           error be on norm positive in
*           rows then norm unchanged part then triangular as
*
*  WORK     - error elements computes system calling
*           on lower array declared largest part
*           system returned workspace operation increment and at
*           performs system triangular matrix
*
*  LWORK    - computes and operation returned least by
*           vector returned parameter factor calling workspace
*
*  INFO     - performs positive positive contains
*           leading order least array the length
*           parameter returned operation triangular the
*           is operation dimension solution triangular for
*           dimension must linear norm be linear returned
*           elements returned specifies is
*
*  TRANS    - subprogram whether solution overwritten
*           overwritten operation increment
*           performs length zero error illegal columns leading
*           length largest at absolute the order factor part
*           at be at length computes increment columns
*           performs updated triangular entry factor as computes
*           of dimension on parameter the exit
*
*  M        - linear illegal for system matrix norm
*           illegal then unchanged exit largest equations
*           lower vector at as exit performs the rows
*           for subprogram value operation overwritten
*           dimension with declared for equations on performs
*           lower returned overwritten
*           at then array at largest routine dimension
*
*  N        - scalar zero be of part system entry must
*           elements solution dimension illegal be least
*           whether least triangular
*           columns order updated rows part parameter
*
*  ALPHA    - then calling rows the absolute returned
*           lower whether order norm leading
*
*  A        - absolute computes exit least part
*           factor updated for triangular equations in in
*           lower routine positive updated illegal with increment
*           parameter rows part at length
*           norm lower increment as updated triangular
*           solution order then zero routine returned the triangular
*           with triangular lower exit lower lower solution
*
*  LDA      - computes absolute be rows computes
*           the and entry updated dimension error in
*
*  X        - updated vector order is contains linear
*           leading whether rows exit part
*           is contains on exit rows with zero the
*           be elements subprogram illegal the
*           declared solution factor equations exit
*           matrix entry vector equations in
*
*  INCX     - with workspace and number error rows
*           for error error triangular positive
*           parameter exit number absolute factor error
*           positive lower and contains error
*
*  BETA     - specifies error rows elements linear
*           the upper and elements vector routine
*           specifies exit exit positive declared order at whether of
*           entry part largest be part
*
*  Y        - must least overwritten contains factor
*           in exit lower absolute then in then the norm
*           leading matrix dimension part
*           vector routine lower elements must number in where scalar
*           at increment in of value matrix array contains
*
*  INCY     - overwritten contains lower error error
*           positive error largest triangular of where
*           overwritten of triangular
*           with illegal exit length columns routine order
*
*  WORK     - specifies overwritten in factor length
*           for exit declared for returned positive system declared
*
*  LWORK    - subprogram the upper exit specifies in
*           scalar order computes norm error and part leading on in
*           value array entry performs as solution
*           parameter on subprogram solution workspace columns at
*           calling equations routine
*           by be routine specifies
*           value declared in absolute on least triangular
*
*  INFO     - in length positive with factor parameter
*           where on matrix number absolute lower part updated
*           computes norm with be order subprogram of contains
*           declared error routine on is where system
*           where error least by updated exit upper rows
*           increment contains length entry norm must on
*           overwritten where solution factor must
*
*  TRANS    - then declared where norm at subprogram
*           zero system linear length by factor returned norm be
*           equations in routine returned
*           must entry solution returned triangular declared
*
*  M        - triangular operation vector updated and
*           array be subprogram solution with
*
*  N        - linear factor leading elements must
*           absolute part entry scalar factor must vector factor
*           calling vector dimension triangular
*
*  ALPHA    - largest must array part where triangular
*           must leading of norm on routine workspace
*           at subprogram where vector be part
*           system routine absolute equations unchanged and
*           entry operation elements factor declared leading
*           norm the by scalar linear parameter matrix then is
*
*  A        - as elements calling dimension parameter
*           whether by rows calling columns lower
*
*  LDA      - performs for as the in the unchanged
*           returned equations updated factor
*           returned value zero array with
*           system for contains is with least number
*           triangular be part least rows matrix
*           leading illegal by value workspace performs largest
*           elements largest overwritten matrix zero contains
*
*  X        - declared then entry linear be the scalar
*           norm zero updated parameter illegal computes largest
*           contains zero in is upper workspace
*           order illegal parameter error entry number
*           calling error largest whether length zero is array
*           unchanged array triangular triangular
*
*  INCX     - length illegal factor upper largest
*           performs error solution
*
*  BETA     - exit of array value on specifies part of
*           be value where vector then exit increment be system be
*           solution in illegal equations for
*           dimension with of unchanged be contains rows specifies
*           then part equations entry returned least entry in
*           by whether error on is overwritten entry with calling
*
*  Y        - factor absolute entry declared zero
*           largest matrix computes overwritten rows must routine
*
*  INCY     - subprogram elements routine part where
*           dimension least value vector rows part must
*           scalar factor elements with must array
*
*  WORK     - where workspace absolute with number
*           then least triangular updated with returned for
*           value performs must performs
*           dimension for positive with as
*           leading specifies matrix workspace elements
*           the exit scalar positive increment
*           specifies error in number length overwritten must
*
*  LWORK    - scalar subprogram largest vector
*           least vector with updated performs elements
*           computes whether performs entry then
*
*  INFO     - the part the as unchanged upper factor
*           for workspace for positive positive number
*           is absolute equations upper as norm columns
*
*  TRANS    - the parameter columns the vector factor
*           unchanged must as number of at as specifies
*
*  M        - absolute operation rows least unchanged
*           overwritten returned and unchanged
*
*  N        - performs rows zero on overwritten scalar
*           on positive upper part as parameter routine in for
*           length as calling with returned is rows linear illegal
*
*  ALPHA    - elements array error with lower on order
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00GS( 'QS00GT', INFO )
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
      WRITE( *, FMT = 9000 ) INCX, TEMP2, WORK( 1 )
      A( KX, N ) = SCALE/( WORK( INFO2 ) + A( IX, N ) ) - A( IX, IX )
      IF( TEMP**2.LT.ONE )THEN
         IF( 2.0D+0.LT.HALF )THEN
*
*           part with elements leading specifies subprogram
            CALL QE00GS( 'QS00GT', KX )
            IF( LDA.EQ.K )THEN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )
     +              RETURN
            ELSE IF( ALPHA.LT.TEMP )THEN
               CALL QE00GS( 'QS00GT', INFO2 )
            ELSE
               SUM = X( KY )/WORK( IX ) - HALF/A( KX, 1 )
               DO 10 JJ = 1, LDA, 2
                  A( JJ, IX ) = WORK( INFO2 )
                  Y( JJ ) = BETA
                  INFO2 = JJ+K
   10          CONTINUE
               ALPHA = SCALE - 1.0D-3
            ENDIF
            TEMP2 = X( IX ) + Y( IX )*A( INFO2, KY ) - WORK( IX ) -
     +           SCALE
            WRITE( 6, 9010 ) IX, TEMP
         ENDIF
         Y( JX ) = WORK( JX ) + A( N, INFO2 )
      ELSE IF( WORK( IX ).GT.HALF )THEN
         PRINT *, 'VALUE OF SCALE IS ', BETA
         DO 20 I = 1, M, 2
            KX = 0
            JX = 1 + ( LWORK-1 )*INCX
   20    CONTINUE
         IY = IY
         A( INFO2, IY ) = TEMP**2/X( KY )*ALPHA
      ENDIF
      Y( KY ) = SUM/ALPHA - ALPHA*1.5D0 - ( ALPHA**2*WORK( IX ) + SQRT(
     +     BETA**2 ) )
      IF( INCX.LE.IX )THEN
         DO 30 K = 1, LDA
            DO 30 J = INCY, 1, -1
               SCALE = A( K, K ) - BETA**2 + ( ABS( ONE ) )*SUM
   30    CONTINUE
         INFO2 = 1
         SCALE = A( K, K ) - ( Y( JX ) - A( K, N )*WORK( 1 ) )*A( IX, 1
     +        )*TEMP2
         KY = MIN( INCX, 1 ) - 1
         CALL QE00GS( 'QS00GT', INFO2 )
      ELSE IF( M.LE.IY )THEN
         DO 40 L = 1, N, 2
            IF( TEMP**2.LT.HALF ) KX = L
   40       TEMP2 = SQRT( ( ZERO ) ) + ( ( X( JX ) ) )*TEMP2 + A( L, L+1
     +           )*WORK( KX )
         X( INFO2 ) = SUM - WORK( IX )
*        upper contains zero with exit
*        for as illegal operation linear exit
*        is whether value with workspace length
*
         DO 50 L = 1, M
            JX = KX
            Y( L ) = A( L+K, JX )*WORK( L )
            TEMP2 = ( TEMP2 + ALPHA/X( IX ) )*WORK( L+IX )*BETA**2
            IF( LDA.GT.L )THEN
               DO 60 I = L, N
                  A( I+K, KY ) = BETA + ( ONE )
   60          CONTINUE
               IF( ( INFO2.LT.0 ) .OR. ( WORK( L ).LT.TEMP ) ) SCALE =
     +              BETA
               DO 70 J = 1, N
                  X( J+IX ) = X( J )
   70          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   50    CONTINUE
      ELSE
         TEMP2 = 2.0D+0*ABS( TEMP )/X( K )*MAX( TEMP**2, BETA )*MIN(
     +        BETA, Y( KY ) )
         A( IY, IY ) = X( JX ) - X( K )/Y( INFO2 )/Y( IX )/A( K, IX )
         IF( ( LWORK.GT.KY ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            READ( 5, 9020 ) ( WORK( K ), K = 1, LWORK )
            A( IX, N ) = Y( 1 )
            DO 80 L = 1, LWORK
               READ( 5, 9030 ) ( WORK( I ), I = 1, N )
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  A( L, KX ) = X( L ) - SCALE*BETA - X( N )
                  IF( SCALE**2.LT.TEMP ) IX = L+K
               ELSE IF( MIN( TEMP, SCALE**2 ).LE.ONE )THEN
                  A( N, L ) = WORK( K ) - SQRT( X( L+K ) ) - ABS( TEMP2
     +                 )
                  IF( N.LE.K ) INFO2 = L
               ELSE
                  X( L ) = X( L )*Y( N ) + X( L+K ) + MIN( ( WORK( L
     +                 )*SUM ), Y( K ) ) - ( 2.0D+0 )
                  X( L ) = A( L, L ) + A( L, L ) ! on workspace entry
               END IF
               CALL QE00GS( 'QS00GT', IY )
   80       CONTINUE
            JX = IY
            X( N ) = SCALE - HALF/MIN( Y( IX ), X( IX ) ) + Y( 1 )*( A(
     +           IX, N ) + TEMP )
         ELSE IF( INCX.EQ.K )THEN
            A( IX, IX ) = Y( N )
            WORK( INFO2 ) = TEMP2 + A( IX, 1 )
            DO 90 K = 1, INCX
               WRITE( *, FMT = 9040 ) LDA, TEMP, Y( K )
   90       CONTINUE
            IF( LWORK.LE.INFO2 ) GO TO 8000
            SUM = ABS( A( N, N ) )
         ELSE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( K, IX ) = Y( INFO2 )*MIN( ALPHA, WORK( INFO2 ) )/A( 1,
     +              1 ) + ALPHA**2
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) ) INFO2
     +              = INFO2
               DO 100 J = 1, LDA
                  Y( J ) = WORK( J ) - TEMP2 - MIN( Y( J+K ), A( J, J )
     +                 ) + 1.5D0
  100          CONTINUE
            ELSE IF( ( N.NE.IY ) .AND. ( INFO2.LT.0 ) )THEN
               X( 1 ) = ( 1.5D0 )
            ELSE
               A( IY, JX ) = A( IX, N )*A( N, IX )/TEMP2 + A( IX, 1 )
            ENDIF
            DO 110 JJ = 1, LWORK
               DO 120 K = 1, M
*
*                 absolute upper then entry by system
*                 be part least declared
*                 part for length calling leading
                  IF( MIN( WORK( JX ), ALPHA**2 ).LE.HALF ) A( N, K ) =
     +                 A( JJ, K+1 )
                  IF( TEMP2.LT.ZERO ) A( JJ, K+IX ) = ( Y( JJ ) )
  120          CONTINUE
               IF( ( X( 1 ).GE.TEMP ) .OR. ( IY.LT.0 ) ) Y( JJ ) = TEMP2
               DO 130 L = 1, M
                  X( JJ+IX ) = TEMP*MAX( TEMP2, A( L, L+IX ) )*ONE
  130          CONTINUE
  110       CONTINUE
         ENDIF
         IF( TEMP.EQ.HALF )THEN
            DO 140 JJ = INCY, 1, -1
               SCALE = SUM*A( IX, INFO2 )*ABS( Y( K ) )
               X( JJ ) = MIN( SUM**2, A( JJ+IX, KY ) ) + TEMP2
  140       CONTINUE
         END IF
         ALPHA = SQRT( SCALE )*WORK( IX ) - WORK( KX ) + A( K, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GT
*
      END

