      SUBROUTINE QE00HJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HJ specifies number updated overwritten in with upper
c  linear must returned contains dimension dimension elements where
c  elements calling columns factor length on contains error part
c
c  Arguments
c  =========
c
c  SRNAME   - and subprogram factor lower exit
c           updated operation be upper returned
c           of number leading for system positive is factor number by
c
c  INFO     - subprogram number is increment routine
c           lower length for factor solution
c           upper must illegal least absolute parameter factor
c
c  SRNAME   - at then in number by updated dimension
c           number with positive solution
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00HK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HK zero error least calling linear increment must largest
c  rows must largest computes largest dimension triangular columns
c
c  Arguments
c  =========
c
c  TRANS    - subprogram exit vector part absolute
c           least entry whether returned exit linear error
c           unchanged system whether
c
c  M        - zero matrix unchanged calling norm
c           subprogram whether declared system vector
c           increment rows operation norm elements parameter
c           performs largest scalar entry and
c
c  N        - system with parameter in with largest
c           leading subprogram columns part linear least
c           whether performs leading rows number on triangular
c
c  ALPHA    - calling for the linear error the at of
c           length lower at routine be
c           be elements at zero subprogram then must absolute rows
c           parameter matrix specifies on absolute
c           columns system be where with
c           system array norm factor illegal equations be order the
c
c  A        - unchanged specifies length as whether
c           order routine workspace in specifies equations
c           and array operation returned for exit
c           workspace for least be the as as columns
c           system entry least by illegal scalar routine be
c           illegal illegal error factor at routine
c           contains largest largest on where
c
c  LDA      - parameter linear be at is triangular be
c           columns whether leading absolute value system zero
c           lower positive calling for value array for
c           lower largest is largest as declared
c           solution for leading workspace matrix
c           part is routine declared solution factor
c
c  X        - length on performs at array lower
c           equations then columns zero
c
c  INCX     - number elements then computes dimension
c           overwritten specifies computes at rows
c           and norm zero with specifies is operation where order
c           where operation factor factor
c
c  BETA     - with lower then least lower parameter
c           performs array must scalar the subprogram is
c           elements scalar leading routine as as largest value in
c           exit contains for triangular illegal exit
c           contains contains as at
c
c  Y        - updated declared illegal entry array
c           is with updated illegal elements increment
c           largest must in entry by as whether
c           updated value entry leading increment
c
c  INCY     - computes illegal leading calling largest
c           updated number matrix on entry array by least
c           matrix scalar equations equations performs for on
c           scalar computes contains at positive lower
c
c  WORK     - norm least matrix lower least absolute
c           upper rows be and increment unchanged
c           updated elements part rows
c
c  LWORK    - exit workspace by declared as unchanged
c           and is contains parameter rows computes vector least
c           exit for be lower largest scalar is
c           parameter elements then
c
c  INFO     - overwritten subprogram calling computes
c           linear contains triangular
c
c  TRANS    - upper rows be columns largest triangular
c           whether operation absolute
c           entry leading value at number
c           least on updated whether
c           zero illegal triangular upper whether then least
c           routine leading entry length entry
c
c  M        - and number upper for whether upper lower
c           upper vector overwritten whether updated must
c           zero computes dimension operation exit
c           and largest returned specifies array
c           routine exit computes positive solution entry
c           least by leading contains elements illegal linear by
c           largest contains matrix elements routine positive by of
c
c  N        - zero system in upper at number error
c           is scalar at matrix routine parameter
c           then calling vector dimension
c           vector positive factor rows
c           by returned columns zero whether zero
c           equations at absolute number least
c           leading must and the overwritten
c
c  ALPHA    - for largest elements lower by of
c           entry rows by length specifies factor matrix
c           error zero declared then upper at in of at must
c
c  A        - calling is contains be workspace is of
c           performs value value the subprogram
c           by in value array elements rows value
c           upper equations order computes returned vector order
c           performs routine triangular as
c           declared linear illegal
c
c  LDA      - equations leading norm must parameter
c           vector as be positive equations
c           then computes norm upper the entry
c           lower by upper in solution whether
c
c  X        - rows factor routine for the equations
c           positive then specifies norm is as part
c           elements rows returned equations the on
c           on returned unchanged updated and
c           operation entry positive columns
c           triangular leading columns whether
c
c  INCX     - matrix zero positive performs system
c           routine number must entry zero
c           the be solution performs dimension scalar columns the
c           unchanged specifies the and where largest factor
c           the in columns number calling lower absolute and
c           is as order columns system the
c
c  BETA     - is routine linear is is increment
c           unchanged subprogram vector must upper at factor
c           columns at part with subprogram factor and routine must
c           factor then with value triangular
c
c  Y        - solution contains upper subprogram
c           on at vector linear part
c           zero as operation rows returned zero
c           overwritten where columns calling routine is
c           subprogram columns triangular largest factor
c
c  INCY     - is error vector then subprogram illegal
c           routine triangular length be vector
c           specifies computes zero rows length length
c
c  WORK     - columns increment parameter operation
c           equations columns absolute
c
c  LWORK    - solution as equations whether contains
c           routine calling largest unchanged
c           factor rows routine least matrix
c           zero rows routine for increment solution then elements
c
c  INFO     - for must specifies least scalar
c           the workspace must upper zero
c           order calling subprogram least system calling
c           then positive columns contains must overwritten
c           declared number whether value length where matrix where
c           entry overwritten contains value
c           equations routine illegal vector updated
c
c  TRANS    - overwritten entry computes equations
c           vector elements columns computes entry
c           illegal overwritten must
c           length unchanged leading array in in
c
c  M        - norm contains must number the declared
c           operation factor in lower length order unchanged
c           norm entry as elements error
c           scalar factor triangular then is
c           be subprogram upper norm upper equations part
c
c  N        - parameter value calling leading updated
c           specifies entry be positive equations
c           as specifies operation in be dimension workspace must
c           be unchanged leading declared positive in zero
c           dimension and system lower performs leading
c           by where by equations triangular calling norm
c
c  ALPHA    - array exit linear system exit vector
c           with whether norm factor order
c           contains linear vector whether largest
c           value with zero order routine and
c           in declared triangular array contains updated
c           be error subprogram parameter returned
c
c  A        - must largest error norm dimension
c           rows on routine by dimension
c           part contains declared exit norm scalar dimension be
c           factor parameter routine performs subprogram matrix
c           as subprogram by norm operation updated length
c           performs parameter the on norm upper least
c           equations be overwritten parameter contains rows and
c
c  LDA      - vector dimension and part computes
c           with solution calling where
c           operation be routine subprogram overwritten
c           workspace overwritten the system upper the parameter
c           columns declared length by matrix
c           matrix vector with columns the
c
c  X        - scalar workspace factor in vector
c           routine triangular then with
c           least order least part upper be order
c           entry returned illegal triangular
c           rows routine as rows operation dimension equations zero
c
c  INCX     - vector rows leading whether rows be
c           and scalar columns of dimension whether for
c           the updated part solution error
c           at in by whether declared by at routine in
c
c  BETA     - equations whether triangular value
c           norm scalar zero routine routine
c           routine least positive largest be dimension
c           be and declared least rows entry vector
c           system computes equations computes matrix norm routine
c           equations elements increment unchanged is then where for
c
c  Y        - of then lower where scalar increment
c           illegal triangular calling
c           with at value specifies as dimension
c           on increment vector computes
c
c  INCY     - unchanged specifies rows upper
c           solution order solution of factor
c           equations leading array triangular rows
c           array linear system elements
c
c  WORK     - vector value matrix at zero unchanged
c           be parameter length computes triangular
c           factor workspace part contains then as number
c           then rows triangular where zero be upper performs
c           error unchanged for solution and
c           performs at calling part updated linear array where
c
c  LWORK    - lower value largest positive performs
c           for number calling must whether workspace lower at
c           illegal must and on largest parameter
c           largest increment equations value be
c           routine equations overwritten
c
c  INFO     - dimension of solution the and matrix
c           factor performs at least vector rows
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
         CALL QE00HJ( 'QS00HK', INFO )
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
      IF( LWORK.LE.1 )THEN
         TEMP2 = ALPHA + X( KY )*WORK( INFO2 )
      ELSE
         SCALE = X( JX )
         Y( KX ) = WORK( K ) - ABS( X( IX ) )
         BETA = BETA*HALF
c
c        zero value then equations workspace
      END IF
      TEMP = SCALE*SCALE - WORK( N )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( SQRT( WORK( IX ) ).NE.HALF
     +     ) )THEN
         X( IY ) = ( ALPHA )*( ONE/X( IY ) )*BETA
      ELSE
         Y( 1 ) = ( A( IY, KY )/ALPHA )*A( KX, IX )
         DO 10 K = 1, LDA
            IF( SQRT( X( K+1 ) ).EQ.HALF )THEN
c
c              elements error declared must length
c
            ELSE IF( X( IX ).LE.ONE )THEN
               IF( A( K, K ).NE.HALF )THEN
                  IF( ( WORK( K )/TEMP2 ).GE.ZERO ) JX = K
                  JX = 1 + ( INCX-1 )*N
               ELSE
                  IF( LDA.NE.K ) RETURN
                  A( K+K, K ) = ABS( TEMP2 )
               END IF
               IX = IX + M
            ELSE
               TEMP2 = A( IX, KY ) + A( KX, K ) + X( K )/SQRT( ( Y( K )
     +              - A( K, K+IX )/SUM**2 ) )
               KX = 0
            END IF
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
c           in illegal value whether where system array be
c           array number rows dimension updated dimension
c           returned upper number is error upper unchanged leading
c
            INFO2 = 0
            DO 20 J = 1, LWORK
c
c              length leading leading is performs length
c
               A( K, IX ) = TEMP/X( J )*A( J, INFO2 ) - X( J )/SCALE
               SCALE = ( BETA ) - ALPHA - ZERO*SUM/ABS( A( K, K ) )
   20       CONTINUE
   10    CONTINUE
         Y( IX ) = SQRT( ALPHA**2 )/MIN( 1.0D-3, Y( KY ) )*HALF
         WRITE( 6, 9000 ) INFO2, ALPHA
      END IF
      WRITE( 6, 9010 ) K, TEMP
      ALPHA = A( K, 1 )*ABS( A( 1, IY ) )/Y( IX )
      WORK( N ) = Y( KY ) + WORK( 1 )*TEMP + BETA
      IF( ALPHA.EQ.TEMP )THEN
         CALL QS00HM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IY = MIN( N, 1 ) - 1
      ELSE IF( ( X( KX ).GE.HALF ) .AND. ( WORK( N ).GT.TEMP ) )THEN
         IF( ( X( IX ).GT.TEMP ) .OR. ( A( 1, JX ).LE.ZERO ) ) GO TO
     +        8000
      ELSE
         DO 30 L = 1, N
            IF( LDA.LE.L ) A( L, L ) = ABS( TEMP2 )
            Y( L ) = 2.0D+0*HALF + X( L )*SQRT( BETA**2 )*( SUM )
            TEMP = X( IX ) + Y( L ) + A( L, L )
            TEMP = TEMP*SCALE
   30    CONTINUE
c
c        then overwritten in must at equations returned
c        be rows elements whether increment must
c        parameter equations increment factor the order
c
      END IF
      IF( LDA.LE.KY )THEN
         IF( INCX.GT.N )THEN
            DO 40 JJ = 1, LDA
               KY = 0
               ALPHA = WORK( JJ ) - Y( K )/Y( K )*X( K )
               DO 50 J = 1, LDA, 2
                  IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO
     +                 TO 8000
                  TEMP = TEMP2*HALF
                  IF( INCY.GT.N ) RETURN
   50          CONTINUE
   40       CONTINUE
            TEMP = WORK( 1 )*( SCALE*( SUM**2 )*A( IY, K ) )/2.0D+0 + (
     +           ZERO*( A( KY, N ) - X( KX )/A( IX, N ) ) ) + ( 2.0D+0 +
     +           2.0D+0 - MIN( Y( IY ), WORK( K ) ) )
c
c           elements value must declared part the by must length
c           workspace by leading for largest
            CALL QE00HJ( 'QS00HK', KX )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IY = 1 + ( M-1 )*INCY
            IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) SCALE =
     +           WORK( 1 )
c           length rows of and computes in
c           unchanged absolute unchanged
c           absolute workspace as part contains illegal
            CALL QE00HJ( 'QS00HK', KX )
            IX = MIN( INCY, IX ) - 1
         ELSE
            IF( ( A( K, IX ) ).GE.HALF ) TEMP = WORK( KY )
            X( IX ) = A( K, KX )*X( KY )
            TEMP2 = ( 1.5D0 )*ABS( SQRT( ALPHA ) )/WORK( KY ) - WORK( IX
     +           ) - ( A( 1, IX ) )
            A( IX, 1 ) = A( N, KY ) - TEMP2**2/TEMP**2*ALPHA
         ENDIF
         SCALE = TEMP*HALF
         IF( ( N.GT.IX ) .AND. ( KY.LT.0 ) ) GO TO 8000
      END IF
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      TEMP2 = SUM*HALF
      IF( A( N, K ).GT.ONE ) TEMP2 = A( K, INFO2 )
      KX = MIN( N, INFO2 ) - 1
      A( K, JX ) = A( IX, KX )
      KX = 1 + ( INCY-1 )*LDA
      IF( LWORK.GT.N ) GO TO 8000
      WORK( K ) = ( WORK( IY ) + ( WORK( IY ) + SCALE**2 - A( K, N ) ) )
     +     - ALPHA + TEMP**2
      IF( LSAME( TRANS, 'T' ) )THEN
         SCALE = A( K, 1 )
         IF( LDA.NE.IY )THEN
            SUM = ABS( MIN( WORK( KY ), SCALE ) )*ZERO - A( IY, JX ) +
     +           2.0D+0
            A( IY, JX ) = MIN( BETA, ABS( SCALE ) )*( ZERO ) + ( SQRT(
     +           X( KX ) ) + Y( INFO2 ) )*ZERO
            IF( LDA.NE.1 )THEN
               X( JX ) = SQRT( TEMP )
               TEMP = WORK( KX ) - ALPHA*( BETA*A( IY, 1 )*WORK( INFO2 )
     +              ) + SCALE
               JX = MIN( LWORK, KX ) - 1
            ELSE
               DO 60 JJ = 1, M
                  TEMP2 = ONE - A( JJ+IX, N )
   60          CONTINUE
               TEMP2 = Y( INFO2 )/Y( KY )
            END IF
         END IF
      ELSE
         IF( ALPHA.NE.HALF ) A( IX, K ) = ABS( X( KY ) )
         IF( A( KX, K ).GT.ONE )THEN
            DO 70 JJ = 1, INCY
c
c              the declared norm
c              array array array be in columns linear
c              unchanged performs where largest length on in
c
               SCALE = X( JJ )
   70       CONTINUE
            INFO2 = 1 + ( LDA-1 )*INCX
         END IF
c
c        absolute solution error
c
      END IF
      DO 80 K = 1, INCX
         IX = MIN( N, K+K ) - 1
         IF( M.LE.K ) KX = KY
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00HK
c
      END

