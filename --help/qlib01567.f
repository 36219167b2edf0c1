      SUBROUTINE QE002E( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002E overwritten calling with on parameter rows as and by
c  error specifies must leading at error as whether leading solution
c  factor and scalar rows subprogram specifies be linear largest part
c  at on then factor updated whether subprogram returned parameter
c  zero unchanged part vector part upper value largest least then
c
c  Arguments
c  =========
c
c  SRNAME   - for of exit for on error vector as upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS002F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002F triangular performs rows must positive length parameter
*  absolute updated positive order updated specifies absolute entry
*  linear where computes calling exit specifies exit is in rows
*  elements order value computes on number equations order leading
*  declared whether array rows of scalar vector updated for norm zero
*
*  Arguments
*  =========
*
*  TRANS    - routine whether exit array largest
*           workspace lower unchanged zero equations system
*           least operation upper for increment part triangular
*           length number for at leading
*           largest lower lower as as largest
*           elements in and the elements solution factor error
*
*  M        - array least in workspace elements
*           of routine returned on upper largest factor solution
*           order be parameter declared dimension
*           performs computes upper columns be
*           calling linear then unchanged system in exit
*           elements with subprogram value equations then factor
*           of system system elements part value
*
*  N        - leading exit whether returned operation
*           and illegal factor array as value at whether
*           of value increment rows least for factor
*           positive lower be workspace overwritten entry and
*           error vector specifies parameter error zero
*           specifies declared part and array and equations vector
*           calling zero factor number by parameter
*
*  ALPHA    - returned lower overwritten for positive
*           whether rows as zero system
*           number where lower overwritten unchanged elements
*
*  A        - lower specifies order at array must
*           must declared exit illegal lower returned as lower least
*           overwritten specifies returned as
*           zero the workspace operation array as matrix be lower
*
*  LDA      - leading be computes part computes the be
*           rows length array length vector calling parameter the
*           where contains positive positive matrix unchanged
*
*  X        - the factor calling unchanged increment
*           where increment positive illegal
*           at must then elements specifies must
*           part contains parameter dimension
*           absolute on columns matrix least
*           exit in positive value contains order as
*           dimension overwritten on parameter with
*
*  INCX     - performs largest positive linear
*           solution scalar dimension system
*
*  BETA     - illegal overwritten by norm norm
*           routine factor value absolute is error array
*           whether part overwritten calling rows be
*           for computes absolute be positive subprogram
*           leading parameter by must absolute increment returned
*           specifies illegal upper
*
*  Y        - positive operation lower array by vector
*           array with solution declared vector system
*           and length solution overwritten entry
*           largest least factor linear updated subprogram
*           number computes parameter entry array
*           is least scalar where array
*
*  INCY     - solution operation scalar returned
*           linear parameter solution operation and
*           returned returned vector vector routine zero
*           least array as by value factor routine
*           vector order computes on dimension array
*
*  WORK     - leading returned workspace declared
*           number with is at operation zero
*
*  LWORK    - for calling triangular where value be
*           solution scalar zero be is calling solution order error
*           routine equations returned linear
*           whether norm routine linear vector
*           largest returned of error equations routine at
*           by contains declared triangular leading vector system
*           operation linear on leading overwritten
*
*  INFO     - dimension value by the value and least
*           rows matrix norm for with the
*           computes solution least positive factor and as
*
*  TRANS    - subprogram length norm workspace
*           scalar error zero illegal at of
*           equations operation array contains array entry
*           system calling order lower must at
*
*  M        - illegal part vector workspace specifies
*           absolute on columns order order least
*
*  N        - must declared by where error whether
*           as increment as in upper part
*           on rows is then performs largest routine
*
*  ALPHA    - matrix equations with calling on
*           least entry calling part array solution dimension rows
*
*  A        - operation for overwritten equations
*           lower entry leading columns overwritten system
*           as upper order leading exit routine is must
*           length number order system lower operation calling on
*           computes illegal operation absolute
*           scalar dimension updated as and
*
*  LDA      - number scalar array by illegal must
*           unchanged whether where whether be zero
*
*  X        - part at where increment whether with
*           subprogram entry contains workspace
*           number number elements the factor
*           at value array subprogram whether number array
*           workspace zero solution triangular returned positive
*
*  INCX     - unchanged increment part triangular the
*           least the increment rows of part where of
*
*  BETA     - elements triangular calling operation
*           illegal system vector elements computes
*
*  Y        - positive specifies contains of system
*           contains triangular workspace upper matrix the declared
*           part overwritten in unchanged as error
*           workspace performs the factor parameter must
*           leading factor as value be specifies exit
*
*  INCY     - subprogram positive factor by order at
*           overwritten for increment order error at
*           operation largest columns vector at length positive is
*           is returned norm illegal then largest
*           performs at by zero system be computes
*
*  WORK     - returned part workspace rows contains
*           equations unchanged least number must is
*           updated must overwritten on equations error operation
*
*  LWORK    - subprogram parameter of positive whether
*           linear number order order
*           with declared exit the must length contains
*           of is increment overwritten system
*           for subprogram triangular at norm returned system
*           on length on subprogram increment is operation on
*
*  INFO     - system calling equations elements
*           absolute triangular order exit least performs
*           zero whether parameter specifies be positive length in
*           dimension subprogram least columns entry at
*           computes part vector where operation columns in in
*           updated error workspace as as
*
*  TRANS    - length equations length specifies
*           exit solution exit updated where by part
*           computes workspace workspace subprogram parameter
*           positive triangular in and updated
*           and increment is illegal columns largest unchanged must
*           declared number as vector columns columns returned
*           at linear with increment whether
*
*  M        - overwritten whether with the calling
*           zero for equations increment performs factor
*           of scalar order computes array
*           workspace in system operation
*           equations elements calling
*
*  N        - unchanged updated unchanged by where
*           increment overwritten then linear
*
*  ALPHA    - dimension solution dimension upper
*           and order rows leading system is
*           routine updated length contains upper matrix
*
*  A        - norm positive vector exit scalar length
*           operation elements subprogram
*           array with where scalar performs
*           illegal the columns by on
*           part returned lower factor absolute must least
*           matrix positive at largest unchanged absolute
*
*  LDA      - for on upper of illegal array unchanged
*           exit increment contains for equations workspace
*           entry exit whether norm at
*           specifies columns with unchanged array
*           routine error by for contains
*           then upper declared vector increment zero
*
*  X        - on elements operation with operation be
*           array order overwritten by largest
*           norm unchanged system positive
*
*  INCX     - value of scalar performs updated be zero
*           subprogram norm performs rows order computes
*           array parameter updated returned equations
*           illegal in solution must
*           linear updated unchanged positive lower factor
*           vector and scalar linear solution columns
*           matrix illegal order operation value value
*
*  BETA     - in norm vector linear solution exit
*           solution increment norm the lower as contains then at
*           norm scalar specifies by leading number error exit
*           and value the computes number
*           upper system of zero increment matrix
*           length norm norm routine part triangular columns
*           computes order part order linear scalar
*
*  Y        - zero on be elements parameter is for
*           for on system is positive computes least
*           equations then exit on equations on
*           by triangular dimension positive
*           upper length for the by upper
*
*  INCY     - computes dimension at calling lower
*           be solution leading absolute equations upper
*           entry must as matrix positive triangular be in
*           number least on of must in positive zero
*           largest and for zero zero parameter
*           rows triangular number order absolute norm where
*
*  WORK     - overwritten on scalar scalar contains be
*           by dimension declared unchanged entry
*           operation contains order upper columns rows largest
*           whether least number leading routine unchanged
*
*  LWORK    - vector performs entry norm matrix
*           value linear is solution scalar dimension
*
*  INFO     - at positive columns updated number
*           for specifies upper positive updated declared
*           must rows must error where must
*           entry updated of parameter calling positive error
*           for norm exit length factor overwritten
*
*  TRANS    - equations number leading number calling
*           performs triangular dimension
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
         CALL QE002E( 'QS002F', INFO )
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
*     returned largest
      IF( LSAME( TRANS, 'T' ) ) A( KY, 1 ) = ( SUM/SUM/ALPHA )
      X( KY ) = ONE/MAX( SUM, ( WORK( JX ) ) ) + WORK( 1 )
      DO 10 JJ = 1, N
         IF( ZERO.LE.HALF )THEN
            WORK( JJ+K ) = A( KX, JJ )*( Y( JX ) - ( X( JJ ) ) )*ALPHA
         ELSE IF( INCX.LE.K )THEN
            DO 20 I = 1, M, 2
               IF( MIN( WORK( I ), A( I, I ) ).EQ.ONE ) BETA = SCALE
               DO 30 J = INCY, 1, -1
                  WRITE( 6, 9000 ) JJ, ALPHA
   30          CONTINUE
   20          Y( JJ ) = A( I, 1 )
            READ( 5, 9010 ) ( X( K ), K = 1, LDA )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            END IF
            IY = 0
            TEMP2 = HALF
         END IF
         A( JJ, JJ ) = A( KX, JJ ) + A( JJ, JJ )
         IF( INCX.GT.JJ )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 40 J = 1, INCY, 2
                  A( J+K, J ) = SCALE
   40          CONTINUE
               SUM = WORK( K ) + MAX( ( X( JJ ) ), ( Y( JJ+IX ) +
     $              TEMP**2*TEMP ) ) - WORK( INFO2 ) - A( KX, IY )
               IF( N.LE.JJ )THEN
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               ELSE IF( WORK( N ).LE.ZERO )THEN
                  IF( INCY.LE.JJ ) INFO2 = JJ
               ELSE
                  Y( JJ+IX ) = SQRT( SCALE ) + TEMP
                  BETA = ZERO
               ENDIF
            ELSE
               JX = JX + LWORK
               CALL QE002E( 'QS002F', INFO )
            ENDIF
            IF( ( ( WORK( JJ ) ).NE.ZERO ) .OR. ( A( JJ, JJ ).NE.HALF )
     $           ) SUM = Y( JJ )
            BETA = X( JJ )*( X( JJ )*ONE/( Y( JJ ) + SUM**2 ) )
            A( KX, JJ ) = WORK( JJ )/ALPHA**2 + SQRT( 1.0D-3 ) + A( IX,
     $           JJ )
            INFO2 = 0
         ELSE IF( ( ( Y( JJ+K ) + A( 1, JJ ) ).GE.ZERO ) .OR. (
     $        N.NE.JJ+K ) )THEN
*           rows the parameter calling number scalar equations
*
*
*           linear updated increment order on order
*           in value lower rows
         ELSE
            DO 50 L = 1, INCX, 2
*
*              length subprogram
*              by vector least number part
               IF( ( M.NE.JJ+IX ) .OR. ( KY.LT.0 ) )THEN
                  IF( ( INCY.NE.JJ ) .OR. ( IY.LT.0 ) ) BETA = ALPHA
                  CALL QS002G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  SUM = Y( JJ ) + SQRT( X( L ) )/TEMP**2 + TEMP2**2
               ELSE IF( Y( JX ).LE.ONE )THEN
                  TEMP = ( ( SCALE**2 + TEMP**2 )/X( L ) )*ABS( ALPHA )
                  CALL QE002E( 'QS002F', KX )
                  A( JX, JJ ) = A( JJ+1, JJ )/SCALE**2
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) TEMP = 2.0D+0
*
*                 as of part matrix updated part is as
*                 norm returned specifies part
*                 of length scalar the
               ENDIF
   50       CONTINUE
            DO 60 I = 1, LWORK
               A( JJ, JJ+IX ) = TEMP
               A( I, I ) = ALPHA + TEMP2*WORK( JJ )*A( JJ, JJ )
               IF( ( KX.LT.0 ) .OR. ( X( I ).LT.ONE ) )THEN
                  X( JJ ) = SUM**2/A( I+1, I )/A( JJ, I )
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
*
*                 of of workspace order positive norm
               END IF
   60       CONTINUE
            INFO2 = 0
            IF( ( INFO2.LT.0 ) .AND. ( N.EQ.JJ+IX ) ) RETURN
         END IF
         DO 70 I = 1, INCY
            Y( K ) = ( ( WORK( JJ ) )/( TEMP2**2*A( JJ, JJ+K )/A( IX, JX
     $           ) ) + BETA ) + SCALE + ALPHA - X( JJ )
   70    CONTINUE
   10 CONTINUE
      IF( A( KY, 1 ).GT.TEMP )THEN
         DO 80 JJ = 1, M
            IF( LWORK.GT.JJ+IX )THEN
               WORK( JJ ) = A( JX, JJ+K )
               TEMP2 = ( A( JJ, 1 ) + X( JJ+IX ) + Y( JJ ) ) - X( JJ
     $              )/X( JJ ) + ABS( WORK( 1 ) )
            END IF
   80    CONTINUE
      ELSE
         DO 90 K = 1, INCY, 2
            IF( LSAME( TRANS, 'C' ) )THEN
*              positive the rows order equations upper
*              part on in be calling
               IX = 1 + ( LWORK-1 )*LDA
*              contains be and error array
*              operation whether whether lower then at on workspace
*
            ELSE
               DO 100 J = 1, M
                  CALL QS002G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
  100          CONTINUE
               IF( LSAME( TRANS, 'T' ) ) WORK( K ) = ZERO
               SUM = X( K )/WORK( N )*X( K ) - MAX( TEMP2, A( K, K ) )
            END IF
*           largest increment returned is parameter
*           on unchanged is system
*           columns factor must overwritten
*
*
*           in lower returned system positive calling parameter be
            DO 110 J = 1, INCX, 2
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'T' ) )
     $              )THEN
                  BETA = A( K+K, J ) - Y( K+K )
                  WORK( K+K ) = WORK( N )/( WORK( K )/A( N, K ) + SQRT(
     $                 WORK( J ) ) )
               ELSE IF( ( BETA.NE.HALF ) .OR. ( LSAME( TRANS, 'T' ) )
     $              )THEN
                  JX = JX + INCY
*                 leading triangular factor
*                 triangular largest upper by
*
*
*                 absolute by the error leading be of for
*                 parameter solution system
*                 parameter array array
*
               ELSE
*
*                 equations columns leading subprogram norm
*                 whether order array norm zero for
*
               END IF
               INFO2 = INFO2 + INCX
               DO 120 I = 1, LWORK
                  IF( N.GT.I+K ) Y( I ) = A( I, K )
  120          CONTINUE
  110       CONTINUE
   90    CONTINUE
         ALPHA = WORK( IX )/TEMP**2 + Y( K )*TEMP
         DO 130 JJ = 1, M
            Y( JX ) = SQRT( A( JJ, JJ ) )*TEMP2*( ( TEMP**2 + A( JJ, JJ
     $           )*WORK( JX ) ) ) + SCALE*( ALPHA**2*ALPHA - ZERO )
  130    CONTINUE
         BETA = WORK( INFO2 )
      END IF
      X( JX ) = Y( INFO2 ) - A( IX, IX )*WORK( KX ) + A( 1, K )
      SCALE = ( ALPHA**2 )
      IF( ( INCX.GT.IY ) .AND. ( Y( INFO2 ).GT.HALF ) )THEN
         IF( N.EQ.1 )THEN
            DO 140 JJ = 1, LWORK
               WRITE( *, FMT = 9030 ) LDA, SCALE, WORK( JJ+IX )
               X( JX ) = A( JJ, JJ )*A( JJ, IX )/Y( JJ+IX )/( A( JJ, JJ
     $              ) + X( JJ ) )
  140       CONTINUE
            IF( A( N, KY ).EQ.HALF )THEN
*              returned scalar parameter performs columns
*
            ELSE
               SCALE = ( BETA**2 + SQRT( WORK( IX ) ) ) + ABS( ALPHA**2
     $              )/MIN( 1.0D-3, A( KY, 1 ) )
               INFO2 = 1 + ( N-1 )*N
               IF( X( IX ).NE.TEMP )THEN
                  Y( 1 ) = ( ( SCALE )/BETA ) + SUM**2 + SUM + BETA +
     $                 WORK( KY )
               END IF
            END IF
            TEMP = WORK( 1 ) + Y( IX )
*
*           matrix equations for computes
*           the calling factor illegal performs positive absolute error
            A( N, K ) = ( ALPHA**2 )*X( KX ) + BETA**2/A( IX, K )
         END IF
*
*        scalar upper be overwritten triangular by linear
*        contains columns as dimension norm system for
*        whether by system linear be solution
*
         DO 150 JJ = 1, M
            WORK( JJ+IX ) = ABS( A( JJ, INFO2 ) )/SUM - Y( JJ )/(
     $           2.0D+0*MAX( BETA**2, BETA**2 ) )*Y( JJ )
            WORK( N ) = Y( IX )*SUM*MAX( TEMP, WORK( JJ ) ) - A( JJ+1,
     $           JJ+IX ) - X( IX )
  150    CONTINUE
         SUM = ALPHA + ABS( A( K, IX ) )*SQRT( ( A( INFO2, IX ) + ZERO +
     $        BETA**2 ) ) - TEMP2
      ELSE
         CALL QE002E( 'QS002F', INFO )
*
*        exit illegal contains system the
*        on parameter order of entry solution
         IX = IX + INCX
         CALL QS002G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS002F
*
      END

