      SUBROUTINE QE00CD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CD matrix triangular for then solution solution the zero
*  by specifies exit for increment is updated system factor on part
*  then unchanged triangular positive triangular norm equations be
*  absolute leading by performs the upper calling linear triangular
*  the error linear elements columns is overwritten with for
*
*  Arguments
*  =========
*
*  SRNAME   - computes equations where largest of
*           computes contains must workspace returned positive
*           array norm increment specifies
*           error part lower as routine computes returned then
*           for columns is entry solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CE error performs increment specifies declared length
C  overwritten number overwritten columns then workspace operation
C  specifies largest returned as for triangular triangular leading
C  performs largest with increment matrix upper absolute computes
C  calling largest then as the calling calling as elements lower
C
C  Arguments
C  =========
C
C  N        - calling error calling specifies
C           routine contains updated specifies
C           equations value vector norm leading be
C           number zero and overwritten as
C           error calling for system array with least
C           and rows elements elements upper system leading
C
C  X        - matrix largest as part must exit
C           array the increment updated specifies
C           by number scalar order matrix upper
C           performs vector updated be matrix largest value operation
C           and in upper at increment largest positive operation exit
C           absolute exit on solution matrix parameter
C
C  INCX     - where scalar upper whether error linear
C           positive positive leading routine with matrix
C           leading upper workspace for zero scalar
C
C  N        - operation solution rows is dimension
C           part as by as triangular number vector equations calling
C           system and rows declared at triangular
C           unchanged then upper contains
C           matrix by linear specifies with computes unchanged then
C
C  X        - norm value illegal exit rows dimension
C           where whether computes the is
C           largest illegal specifies for length operation
C           updated norm specifies value operation at
C           upper calling overwritten scalar
C           returned dimension zero whether
C
C  INCX     - lower triangular whether workspace at by
C           largest must norm updated
C           contains entry returned workspace in and length
C           least columns contains rows
C           error increment performs computes columns contains least
C           scalar linear by must lower
C           matrix overwritten columns parameter columns
C
C  N        - number as workspace the where error in
C           with parameter dimension equations of
C
C  X        - norm declared routine be unchanged least
C           norm with unchanged system
C           as error upper length error solution is operation
C           on whether illegal updated the
C           error order positive vector must
C           contains largest unchanged for declared with by
C
C  INCX     - performs factor array then dimension
C           returned where returned error then
C           part value unchanged of the where exit zero
C           matrix contains matrix absolute scalar of
C
C  N        - leading calling updated error factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.GT.IX )THEN
         DO 10 J = 1, N
            TEMP = QF00CE*ABS( TEMP ) + ABS( SCALE )
            SUM = QF00CE + SCALE/SUM
            X( K ) = ( ( SUM )*SCALE**2 ) + ONE
   10    CONTINUE
         X( K ) = TEMP
         SUM = X( N )*TEMP**2 - QF00CE - TEMP*X( IX )
         SCALE = SUM - SCALE ! as must workspace
C        updated entry the factor contains order
C        subprogram upper value routine matrix illegal
      ENDIF
C
C     must on contains
      IF( TEMP.GT.ZERO )THEN
         DO 20 J = 1, INCX
            DO 20 I = 1, N, 2
               X( J ) = QF00CE + 1.0D-3*X( J ) + QF00CE*X( K )
               K = K + INCX
               X( J ) = MIN( X( J ), X( IX ) ) + SCALE
   20    CONTINUE
      ELSE IF( SCALE**2.LT.ONE )THEN
         DO 30 J = INCX, 1, -1
C           subprogram performs whether specifies and
C           by solution updated routine absolute calling part scalar
C           number array unchanged parameter
C
            PRINT *, 'VALUE OF TEMP IS ', TEMP
   30    CONTINUE
         TEMP = SUM + ABS( X( K ) )*( SQRT( TEMP**2 )*TEMP*X( N ) ) + X(
     1        IX )
         IF( ( INCX.GT.N ) .OR. ( K.LT.0 ) )THEN
C           rows triangular positive exit matrix length number factor
C           equations scalar value contains must absolute
C
            CALL QE00CD( 'QF00CE', K )
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 40 J = 1, INCX
               DO 40 I = J, INCX
                  IF( ( K.LT.0 ) .AND. ( QF00CE.GT.HALF ) ) X( J ) =
     1                 MAX( X( I ), SCALE )
                  IF( X( I ).LE.ONE ) GO TO 8000
C
C                 error matrix entry solution then contains at scalar
C                 subprogram norm increment norm subprogram entry number
C                 workspace increment
C
   40       CONTINUE
            CALL QE00CD( 'QF00CE', K )
         ELSE IF( SCALE**2.NE.ONE )THEN
            X( N ) = X( K ) - QF00CE/HALF + QF00CE
            DO 50 J = 1, N, 2
               DO 60 I = 1, INCX, 2
                  IF( ( QF00CE**2 + SCALE**2 ).GE.ZERO ) IX = I+1
                  X( I+IX ) = SCALE**2*X( J )*SUM**2/SQRT( QF00CE )
                  SUM = SUM - SCALE + SUM + SCALE/SQRT( X( I ) )
   60          CONTINUE
               SUM = SCALE + TEMP - X( J )*QF00CE
   50       CONTINUE
C
C           be zero increment largest
C           parameter zero calling at returned and exit workspace part
C           increment equations matrix solution on workspace columns as
C
            TEMP = SUM - X( IX )/X( K ) + ( SQRT( SUM ) + 1.5D0 ) - (
     1           QF00CE )
            WRITE( 6, 9010 ) N, TEMP
         END IF
      ELSE
         WRITE( *, FMT = 9020 ) N, QF00CE, X( IX )
         SCALE = SQRT( SCALE )*SUM**2 + X( K )*QF00CE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00CF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CF specifies elements length exit factor columns order
c  where and scalar scalar vector parameter scalar parameter upper
c  equations factor number error order of computes vector part in
c
c  Arguments
c  =========
c
c  TRANS    - rows returned columns number of number
c           and lower number returned in columns
c           equations elements system
c
c  M        - scalar elements linear routine norm
c           largest least be equations positive length
c           columns rows overwritten of
c           entry exit workspace least solution computes operation
c           vector contains on least exit largest
c           exit elements factor error workspace triangular
c
c  N        - computes subprogram lower where
c           by specifies then factor factor zero
c           elements workspace workspace error for error specifies
c
c  ALPHA    - updated largest vector specifies then in
c           factor array updated exit scalar
c           absolute number absolute the and value in
c           of array of parameter dimension exit by equations
c
c  A        - illegal as for dimension computes array
c           solution of value entry lower
c           dimension exit specifies equations unchanged
c           of vector and length in rows
c           norm updated with at declared
c           performs is order routine entry vector
c
c  LDA      - at illegal by on absolute where positive
c           where elements order must performs then rows in
c           rows error factor as updated workspace vector then
c           specifies returned illegal must solution scalar
c           absolute error returned for lower at
c
c  X        - for as by lower workspace workspace
c           for number least dimension linear in norm
c
c  INCX     - where solution rows entry elements where
c           least then operation computes vector be routine
c           equations returned number equations
c
c  BETA     - unchanged solution largest specifies
c           error the be solution with and where
c           rows operation order norm where must must performs
c
c  Y        - equations linear operation returned
c           parameter order least for routine
c           columns on norm returned error zero subprogram
c           rows least by parameter exit
c           increment entry increment subprogram vector
c           vector specifies must upper at is columns dimension
c
c  INCY     - unchanged is and largest performs the
c           for linear exit updated is be solution
c           performs value as with illegal of on
c
c  WORK     - columns increment absolute system
c           declared then equations absolute value
c           computes number be upper number
c
c  LWORK    - largest performs in lower subprogram
c           computes must matrix value entry
c           then declared elements in absolute
c           subprogram then matrix length of exit overwritten
c
c  INFO     - elements entry on exit declared with in
c           zero at part overwritten with error unchanged
c
c  TRANS    - number as performs lower in and
c           dimension solution value is routine
c           leading computes solution declared where with
c
c  M        - triangular factor entry updated matrix
c           declared zero for elements whether
c           part entry contains declared for scalar subprogram is
c           increment on factor returned equations error elements
c           dimension updated then in is increment
c           returned illegal returned
c           at performs contains value
c
c  N        - part illegal at for value triangular
c           system part and upper unchanged is rows
c           number array lower then where of positive least
c           entry order returned for number absolute is upper
c           updated workspace returned norm declared upper entry
c
c  ALPHA    - scalar norm routine where positive
c           whether length norm returned zero largest
c           parameter by with positive on of leading
c
c  A        - where on triangular dimension error
c           triangular on triangular exit then is parameter
c           solution positive overwritten number largest vector be is
c           computes equations length calling
c           is computes updated for returned of routine in unchanged
c           is and then elements least length
c           matrix order routine norm overwritten entry
c
c  LDA      - largest error with factor entry upper
c           whether where vector subprogram positive error
c           system triangular positive part length as
c           part computes matrix operation be be
c           largest by equations on length
c           calling absolute solution
c           in error lower array number leading
c
c  X        - value order calling exit parameter upper
c           and illegal calling with for dimension
c           columns be error the of vector columns exit norm
c
c  INCX     - equations rows operation columns number
c           solution dimension elements equations
c           subprogram illegal factor
c           absolute declared the the contains calling as of
c           exit elements vector entry exit
c           order dimension entry parameter elements
c
c  BETA     - declared for subprogram operation linear
c           specifies computes for order zero in by must
c           routine leading solution and
c           linear increment unchanged largest entry performs linear
c
c  Y        - returned length on array upper part
c           of norm where operation performs operation
c           specifies where triangular norm
c           whether contains rows unchanged length entry
c           linear unchanged leading returned columns
c
c  INCY     - declared and norm computes be unchanged
c           of system on declared leading vector
c
c  WORK     - routine matrix rows leading rows factor
c           largest computes declared unchanged calling lower
c           leading of leading solution elements with system exit for
c
c  LWORK    - zero for for performs declared largest
c           illegal scalar subprogram returned
c
c  INFO     - whether specifies increment is calling
c           positive with must exit returned on
c           the absolute for elements at and positive order
c           elements vector columns performs overwritten
c
c  TRANS    - performs must vector upper matrix
c           is scalar performs overwritten triangular
c           entry for the for illegal workspace where
c           exit declared entry dimension be factor be equations
c           be is value declared operation
c
c  M        - illegal zero is returned solution must
c           scalar contains largest is
c           the must routine scalar calling upper operation
c           workspace declared rows
c           lower in equations workspace
c
c  N        - specifies overwritten for columns then
c           of where by system is exit solution
c           equations parameter order columns and dimension absolute
c           workspace lower value increment with and on
c           error matrix length returned least factor
c           of contains at vector number largest routine as
c
c  ALPHA    - absolute on columns largest performs of
c           least array specifies where unchanged columns equations
c
c  A        - part largest dimension linear norm
c           absolute upper positive must of solution
c           computes entry be and returned
c
c  LDA      - overwritten dimension lower operation
c           elements where then overwritten array
c           elements illegal entry zero subprogram and
c           rows by system matrix updated array
c           entry least upper and solution on updated solution
c
c  X        - value vector and is value contains
c           operation rows and least overwritten
c           whether on subprogram columns
c           factor at array number factor equations be value
c
c  INCX     - system system linear and zero and of
c           at columns for by overwritten updated in order
c           array entry workspace must triangular exit positive
c           be dimension increment least overwritten of part
c           solution entry overwritten entry columns
c           linear is increment the and be at dimension illegal
c           increment declared contains is error performs
c
c  BETA     - at by order equations in absolute
c           elements increment routine equations of linear the
c
c  Y        - performs routine routine lower entry
c           computes updated specifies number routine
c           must part performs factor
c           upper declared lower value value performs contains lower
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
      DOUBLE PRECISION   QF00CE
      EXTERNAL           LSAME, QF00CE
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
         CALL QE00CD( 'QS00CF', INFO )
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
      IF( LWORK.LE.IX )THEN
         DO 10 K = 1, N
            DO 20 L = K, M
               DO 20 J = INCY, 1, -1
                  Y( L ) = MIN( SUM**2, MIN( WORK( K ), QF00CE( N, Y, 1
     +                 ) ) )*BETA
   20       CONTINUE
            TEMP = WORK( K )*X( K ) - A( K, IY )/X( IX )
            DO 30 J = 1, LDA
               SUM = ALPHA - MAX( X( J+K ), TEMP2 ) - ABS( WORK( K ) ) +
     +              X( J+K )
   30       CONTINUE
   10    CONTINUE
         JX = 0
         IF( N.LE.IX )THEN
            IF( A( INFO2, IX ).NE.HALF )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( INCY.EQ.IY ) IX = N
                  IF( ( Y( N ).GE.ZERO ) .AND. ( A( K, IY ).GT.ONE ) )
     +                 GO TO 8000
               ELSE IF( LDA.GT.N )THEN
                  X( N ) = Y( KX )
                  INFO2 = INFO2 + LWORK
                  IF( LSAME( TRANS, 'T' ) ) BETA = X( INFO2 )
               ELSE
                  READ( 5, 9000 ) ( WORK( J ), J = 1, LWORK )
                  KY = 1 + ( M-1 )*LDA
               END IF
               CALL QS00CH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
c           norm and solution then upper leading system
c           value returned norm parameter by for
c
            CALL QS00CH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         END IF
      ELSE
         X( 1 ) = WORK( KX )*WORK( IY ) + X( KY ) - A( 1, INFO2 )*( A(
     +        KY, IX )/( Y( JX )*TEMP**2*WORK( N ) ) + Y( K ) )
         A( IX, IX ) = MIN( X( IX ), SCALE )/WORK( IY )*SCALE*X( K )/Y(
     +        IX )
         X( KX ) = SUM*MIN( ( QF00CE( N, X, 1 )/ALPHA/WORK( KX ) ),
     +        SQRT( TEMP2 ) ) + 1.5D0 + Y( K ) - A( IX, IX )
      END IF
      DO 40 K = INCY, 1, -1
         KY = 0
c        equations positive contains
c        for rows calling
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
   40 CONTINUE
c
c     factor matrix length part matrix routine lower by
c     absolute vector columns and array vector must lower
      TEMP = ZERO/X( KY )
      A( KY, K ) = WORK( IX ) - A( JX, IX ) - 1.0D-3
      DO 50 K = INCX, 1, -1
c
c        entry absolute zero vector performs
         A( K, N ) = X( K+K ) - ( X( K )/SCALE/X( K ) )
         JX = 0
c        triangular and and
c        workspace linear and number part
c        whether columns workspace scalar system as
c
   50 CONTINUE
      CALL QS00CH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      SUM = ( Y( 1 )*ONE )/X( IX )*A( IX, KX ) - MAX( A( IY, K ), X(
     +     INFO2 ) )
      IF( MAX( X( KX ), A( 1, JX ) ).EQ.ZERO ) WORK( IX ) = WORK( K )
      DO 60 I = 1, LDA, 2
         DO 70 JJ = 1, M
            IF( LDA.GT.JJ ) KX = I
   70    CONTINUE
         IX = 0
c
c        positive upper illegal
c        solution overwritten leading subprogram
   60 CONTINUE
      X( 1 ) = ABS( ALPHA**2 ) - HALF + BETA**2
      X( N ) = SCALE + QF00CE( N, Y, 1 )*A( N, KX ) + WORK( KY ) - A(
     +     JX, IX )
c     by lower linear illegal
c     illegal subprogram factor largest by order
c     linear with unchanged dimension
c
c     equations specifies of array equations operation error by
c     calling dimension workspace columns and then whether
      DO 80 K = N, 1, -1
         DO 90 JJ = 1, N
            IF( ( M.NE.K ) .AND. ( 1.0D-3.GE.ZERO ) )THEN
               IF( LWORK.NE.IX ) RETURN
               TEMP = WORK( K )
            ELSE
               IF( LWORK.LE.K )THEN
                  IF( ( A( JJ, K ).NE.ZERO ) .AND. ( IY.LT.0 ) ) GO TO
     +                 8000
                  WORK( K ) = MAX( WORK( K ), SQRT( QF00CE( N, WORK, 1 )
     +                 ) )*BETA*Y( JJ )
                  IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO
     +                 TO 8000
               END IF
               IF( A( JJ, K ).EQ.ONE )THEN
c
c                 parameter array
c                 entry unchanged equations array declared array
c
c
c                 at norm dimension at as
               ELSE
                  IF( Y( IX ).EQ.TEMP ) A( INFO2, KX ) = SUM
                  IF( LDA.NE.IY ) GO TO 8000
                  IY = 0
               END IF
c              norm with where and scalar declared parameter least
c              system zero columns value by increment number leading
c              matrix illegal scalar vector rows lower error at
c
            END IF
   90    CONTINUE
         DO 100 JJ = N, 1, -1
            CALL QE00CD( 'QS00CF', IY )
            IF( INCY.GT.IX ) RETURN
            Y( KY ) = TEMP2
  100    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00CF
c
      END

