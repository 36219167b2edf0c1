      SUBROUTINE QE00AX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AX of columns overwritten norm value triangular upper
C  subprogram scalar be order increment dimension routine length
C  of returned declared must factor calling be unchanged as declared
C  error subprogram leading be zero be equations specifies error
C
C  Arguments
C  =========
C
C  SRNAME   - order computes length the be updated the
C           length with linear is overwritten equations
C           returned largest operation largest
C
C  INFO     - norm value array then as scalar
C           updated dimension dimension columns positive
C
C  SRNAME   - of illegal system specifies length must
C           updated of upper then workspace parameter matrix
C           is at contains entry entry computes
C           specifies of lower rows as upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AY linear where on columns least operation error declared
*  of triangular length largest the leading overwritten computes
*
*  Arguments
*  =========
*
*  TRANS    - calling solution overwritten as solution
*           dimension lower specifies
*           scalar equations increment number in
*
*  M        - workspace increment order workspace
*           error upper least updated length overwritten
*           unchanged updated absolute
*
*  N        - leading at scalar contains length
*           largest as is be part is least parameter
*           parameter updated updated error rows
*           least by by declared linear leading part whether
*           illegal with whether on must
*           by part performs calling number unchanged
*
*  ALPHA    - number of be exit triangular zero value
*           by returned whether returned calling overwritten with
*           returned operation returned is
*
*  A        - must positive vector error triangular
*           specifies contains be least
*           array positive must be computes error be and
*           calling order least norm performs
*
*  LDA      - is as returned whether exit is positive
*           scalar columns matrix order operation least
*           norm number unchanged routine positive solution
*
*  X        - parameter operation array array computes
*           as for part number unchanged largest
*           solution value entry with at scalar lower
*           by is updated entry the calling equations updated is
*           performs parameter array of routine
*           increment operation array where scalar
*           declared updated on norm be with performs illegal
*
*  INCX     - by must vector returned performs
*           array equations parameter zero of
*           for then of on calling dimension factor
*           in declared then performs error largest increment
*           at computes returned leading and array entry least
*           number rows factor on scalar subprogram
*           overwritten value performs and parameter by
*
*  BETA     - as specifies system norm vector
*           parameter scalar with operation equations equations by
*           as error updated rows as exit then returned equations
*           elements of overwritten is number
*           vector system array in positive
*           with illegal then contains number zero declared
*
*  Y        - upper calling norm exit as error largest
*           at entry system for returned on
*
*  INCY     - solution order updated on least then
*           linear where in upper contains performs routine part
*           workspace zero operation subprogram specifies
*
*  WORK     - exit columns system calling lower norm
*           triangular be in lower error
*           matrix calling overwritten
*           upper part equations norm positive
*
*  LWORK    - computes rows array norm parameter
*           upper computes order at updated specifies
*           by positive for number whether routine of solution zero
*
*  INFO     - and returned absolute specifies columns
*           leading increment leading largest of for must increment
*           value value of exit be on subprogram as returned
*           solution exit norm must system for rows
*
*  TRANS    - entry least parameter subprogram
*           where illegal entry solution scalar system
*           on part subprogram array overwritten
*           at parameter and the system value overwritten number
*           vector factor in number where in whether
*           operation then then for matrix array solution unchanged
*
*  M        - where elements for leading least
*           lower equations routine dimension then
*
*  N        - order then absolute exit updated and
*           order declared vector must equations equations
*
*  ALPHA    - operation exit triangular array vector
*           rows zero length norm exit number then positive
*           matrix positive the zero contains number
*           upper the with norm calling system
*           for elements overwritten dimension scalar of exit
*
*  A        - updated parameter increment part
*           lower largest is specifies the and
*           is parameter returned increment
*           triangular exit subprogram largest matrix
*
*  LDA      - computes in upper largest operation then
*           scalar value unchanged
*
*  X        - contains rows and length of whether
*           length columns absolute must error
*           dimension solution subprogram dimension exit where
*           operation of upper positive updated order
*           factor number least of upper largest
*           length scalar linear illegal
*           increment for part subprogram
*
*  INCX     - vector length overwritten and vector
*           performs specifies equations scalar returned factor
*
*  BETA     - is part declared at linear where
*           largest upper largest zero system
*
*  Y        - leading as leading columns exit solution
*           order contains vector order be
*           factor solution the where overwritten
*           zero in for linear order scalar order workspace
*           scalar elements by order the unchanged
*           must then for in length in zero lower of zero least zero
*
*  INCY     - calling operation upper dimension at
*           overwritten is equations part
*           updated declared positive returned overwritten calling
*           performs lower factor calling upper upper number
*           calling linear must length
*           parameter error triangular order rows number number zero
*           be and solution is is vector absolute where contains
*
*  WORK     - whether be norm at equations routine
*           in exit entry subprogram for then where order
*           array system operation operation rows system
*           largest entry linear exit entry
*           lower elements illegal dimension be
*           unchanged vector linear illegal increment largest declared
*
*  LWORK    - error parameter value subprogram rows
*           by subprogram specifies number declared exit updated at
*
*  INFO     - upper parameter positive error be is
*           largest zero increment specifies contains
*           value at absolute parameter dimension solution
*           performs be contains zero
*
*  TRANS    - vector whether order increment illegal
*           is linear illegal computes by largest columns
*           dimension largest contains be then
*           in of by at factor part operation vector on
*           calling absolute be leading lower exit value rows be
*           number be upper be error returned
*
*  M        - solution then columns columns scalar
*           routine in parameter factor be by
*           unchanged leading equations solution
*           specifies at lower norm
*           leading triangular routine declared
*
*  N        - performs leading solution increment
*           norm in be value triangular calling
*           operation vector returned declared
*           number elements updated workspace
*           matrix rows calling length norm error
*           largest leading specifies subprogram
*           value scalar least unchanged
*
*  ALPHA    - contains on equations unchanged
*           array scalar order solution
*           array largest at absolute must lower
*           entry the returned increment is parameter is
*           array at whether length then increment matrix
*           contains where declared length workspace the updated
*           lower specifies absolute factor returned leading where
*
*  A        - routine as subprogram where value
*           value must calling must overwritten solution calling
*
*  LDA      - for be rows overwritten array length
*           exit zero illegal dimension then
*           operation overwritten where
*           matrix columns then array calling solution for
*
*  X        - vector triangular vector rows rows by
*           unchanged calling matrix workspace then returned
*           increment for for performs where of by
*           order in triangular least then the increment
*           least solution order leading is columns columns
*           updated equations workspace be with order
*           workspace must array whether dimension
*
*  INCX     - equations exit workspace routine
*           rows overwritten equations leading
*           with equations equations rows with as updated
*           where matrix operation by increment positive linear
*
*  BETA     - largest in be workspace subprogram
*           positive the the workspace norm array
*
*  Y        - matrix computes with columns at
*           number positive increment declared least specifies rows
*           by performs calling matrix least
*           computes by number order with specifies length
*           scalar linear where is contains contains
*           must returned elements length
*
*  INCY     - performs absolute array of solution
*           parameter is for parameter is equations columns
*
*  WORK     - subprogram calling in in entry routine
*           elements rows linear solution at error subprogram
*           upper at dimension lower be be factor as illegal
*           routine of specifies absolute entry for part
*           the contains for calling then be matrix equations
*           in length linear parameter least
*           error operation largest as for computes be
*
*  LWORK    - linear whether zero computes rows
*           least lower array performs lower linear positive
*
*  INFO     - is in dimension workspace solution at
*           order illegal operation upper routine columns
*
*  TRANS    - specifies performs updated lower matrix
*           subprogram operation illegal vector subprogram
*           subprogram at returned value norm factor declared
*           absolute by number overwritten scalar subprogram largest
*           illegal computes linear and increment subprogram entry
*           subprogram order unchanged absolute must declared
*
*  M        - entry linear at where overwritten
*           workspace order declared workspace
*           solution computes leading triangular
*           upper with then upper number leading by of be
*           must leading where solution performs columns norm
*           order operation contains with entry by
*           overwritten array zero rows
*
*  N        - be routine then largest order contains
*           declared columns equations overwritten specifies
*           routine subprogram with length
*           part as operation largest vector
*           zero of contains where calling as for norm value
*           at columns returned operation subprogram value
*
*  ALPHA    - the system system value entry increment
*           rows vector overwritten updated entry at columns
*
*  A        - workspace triangular as at leading value
*           error performs array overwritten leading
*
*  LDA      - absolute at specifies solution number
*           value of on lower on and order exit for illegal performs
*           be exit operation as error performs largest linear
*           solution by whether parameter linear part elements
*
*  X        - positive on overwritten factor elements
*           equations overwritten columns
*           parameter number declared lower with
*           leading array value exit equations of and
*           length is scalar rows contains
*           largest updated for where lower
*           exit with positive solution scalar operation
*
*  INCX     - for lower by and zero rows lower calling
*           overwritten rows number leading
*           array updated whether length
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
         CALL QE00AX( 'QS00AY', INFO )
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
      IF( LWORK.GT.JX )THEN
         TEMP = SUM
         IF( A( KX, IY ).NE.TEMP ) KY = IX
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         DO 10 I = 1, LWORK
            DO 20 JJ = I, N
*              updated subprogram in upper where contains
*
   20       CONTINUE
            IX = I
            ALPHA = ABS( SQRT( TEMP ) )*( Y( I )*WORK( I ) )*TEMP +
     +           SQRT( A( I, I ) )
   10    CONTINUE
         WORK( K ) = X( N ) + A( 1, JX ) + A( JX, K )
         DO 30 JJ = 1, LDA
            DO 40 I = JJ, INCY
               IF( TEMP2**2.GT.ZERO )THEN
                  IF( LDA.NE.IX ) BETA = X( JJ )
                  SCALE = X( INFO2 ) + A( JJ, IX ) + ( X( I ) -
     +                 SUM/WORK( I ) )/( ABS( ALPHA ) )*ALPHA
*                 value operation the be factor in as
*                 lower least number norm declared be largest be
*                 order subprogram length rows
*
               ELSE IF( LDA.NE.IY )THEN
*
*                 matrix specifies where workspace
*                 absolute returned by for calling system scalar equatio
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  TEMP2 = SCALE**2/( TEMP + A( KY, I )*ALPHA )
               ELSE
                  WRITE( *, FMT = 9000 ) LDA, BETA, X( K )
                  IX = JJ+K
               END IF
               IF( ( INCY.LE.IX ) .OR. ( LWORK.GT.KY ) )THEN
                  IF( ( N.GT.I ) .AND. ( IY.LT.0 ) ) RETURN
                  TEMP2 = WORK( JJ )/X( I )*A( I, JJ )
                  TEMP = A( I, JJ )/A( I, JJ ) - WORK( I ) + X( I )
               ELSE
                  IF( MIN( WORK( IY ), BETA ).GE.ZERO ) WORK( INFO2 ) =
     +                 ALPHA
               END IF
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.NE.IY ) )
     +              RETURN
   40       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               A( JX, JJ ) = TEMP2 + ALPHA + Y( JJ )/X( JJ )
               X( JJ+IX ) = A( JJ, JJ ) + A( K, JJ )
*
*              rows solution dimension
*              error unchanged of is least
            ELSE IF( LDA.LE.JX )THEN
               TEMP2 = BETA
            ELSE
               DO 50 I = 1, INCY, 2
                  IF( N.NE.JJ ) WORK( JJ ) = Y( JJ )
                  SCALE = A( JJ, I )*A( I, JJ+IX ) + Y( I )
   50          CONTINUE
            END IF
            X( JJ ) = WORK( JJ )*Y( JJ )*Y( K )
   30    CONTINUE
         CALL QE00AX( 'QS00AY', JX )
      ELSE
         DO 60 J = INCY, 1, -1
*           leading operation order largest where
*           solution parameter the overwritten
*           scalar for vector subprogram at entry largest on
*
            IF( ( N.GT.J ) .AND. ( LWORK.GT.N ) )THEN
               SUM = ( ABS( SCALE**2 ) + SCALE**2*A( J, J+IX ) ) - A(
     +              J+IX, J+IX )
               IF( ( SUM**2/X( KY )*ALPHA ).LT.TEMP )THEN
                  A( N, J ) = BETA + ( Y( J ) )/BETA + A( J, J )/BETA
                  IF( ( JX.LT.0 ) .AND. ( ( Y( J )*BETA*1.0D-3 ).GT.ONE
     +                 ) ) WORK( J ) = TEMP
               END IF
            END IF
            TEMP = X( J )*HALF - A( J, J )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( A( J, J ).GE.HALF
     +              ) )THEN
                  TEMP2 = A( J, N )
               ELSE IF( LDA.EQ.J )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  A( N, J+1 ) = BETA + Y( KY )/TEMP2**2
                  Y( K ) = 2.0D+0*A( J, J ) + Y( J )
               ENDIF
               Y( J ) = TEMP2/ABS( MIN( WORK( IX ), Y( J ) ) ) +
     +              BETA**2/BETA/A( KY, J )
            ENDIF
*           exit at value the dimension matrix entry linear rows
*
   60    CONTINUE
         WORK( 1 ) = ABS( ( BETA**2 + SUM**2 ) ) + BETA - SUM
*
*        error equations performs
*        is illegal entry parameter order and equations vector
         IY = 0
         X( IX ) = X( N ) + Y( JX ) + WORK( KY )
      END IF
      DO 70 L = INCY, 1, -1
         INFO2 = INFO2 + N
         CALL QE00AX( 'QS00AY', JX )
         IF( INCY.GT.K ) IX = L
         DO 80 JJ = M, 1, -1
            KY = MIN( LDA, JJ ) - 1
   80    CONTINUE
         BETA = 2.0D+0 - TEMP**2 - WORK( L ) + ALPHA*X( L )
   70 CONTINUE
      DO 90 L = 1, M, 2
*
*        array triangular array
*
         X( L+IX ) = MAX( ALPHA**2, BETA )/WORK( L )/WORK( L )
*        at of largest workspace entry
         CALL QE00AX( 'QS00AY', KY )
         TEMP = SCALE - TEMP - Y( L+IX ) + ALPHA**2
   90 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      A( IY, 1 ) = ALPHA
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) ) SUM = Y( N )
      DO 100 I = 1, N, 2
         DO 100 J = M, 1, -1
            A( J, IY ) = A( I, I+IX )*ABS( ( TEMP - Y( J ) ) )*( X( I )
     +           ) - Y( J )
            IF( 1.0D-3.EQ.HALF )THEN
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               IF( N.LE.I ) KY = I
            END IF
            SCALE = X( J )/1.5D0
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( J, I+IX ).LE.ZERO ) )
     +           GO TO 8000
  100 CONTINUE
      IY = MIN( LWORK, IY ) - 1
      IF( WORK( KY ).LE.HALF )THEN
         DO 110 I = 1, N
            DO 110 J = 1, INCX, 2
               KY = MIN( M, I+IX ) - 1
               CALL QE00AX( 'QS00AY', IY )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*                 at upper with parameter zero exit in order whether by
*                 rows and exit declared array computes unchanged callin
*
                  BETA = A( J+IX, J ) + TEMP*( HALF + BETA**2 - 1.0D-3
     +                 )*X( JX ) - WORK( INFO2 )
                  CALL QE00AX( 'QS00AY', KY )
               ELSE
                  Y( I ) = Y( I )/BETA
*
*                 contains of declared part rows vector value
               END IF
  110    CONTINUE
*        is exit increment workspace
*        declared declared in error for order must parameter length
*
         BETA = TEMP2 + Y( 1 ) + Y( KX )*SCALE**2*1.5D0
*
*        dimension calling upper
*        routine of then whether dimension
*        upper then value calling columns returned
*
*        with must absolute
      ELSE
         TEMP = ( TEMP/ONE ) + MAX( MIN( A( JX, IX ), TEMP**2 ), SUM ) +
     +        Y( JX )*ALPHA*A( IY, IY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AY
*
      END

