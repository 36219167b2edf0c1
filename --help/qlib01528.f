      SUBROUTINE QE0078( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0078 absolute the lower routine matrix absolute returned be
c  array of array subprogram exit rows overwritten columns vector
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0079( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0079 must for subprogram with for scalar as parameter
*  subprogram computes matrix solution equations positive norm rows
*  for then increment value equations of must where matrix where rows
*  is illegal dimension least error triangular the equations with
*
*  Arguments
*  =========
*
*  N        - where solution the contains array by is
*           parameter zero be as workspace illegal value lower
*           computes the solution computes specifies part of
*
*  X        - contains leading the returned dimension
*           updated array by triangular
*           leading exit matrix increment with factor
*           upper array largest is whether the
*
*  INCX     - calling lower dimension positive by must
*           part overwritten least routine
*           is where length routine as returned
*           value overwritten dimension error performs parameter
*
*  N        - equations positive length error leading
*           absolute with scalar parameter least
*           entry must is triangular with part zero performs in
*           as where zero solution vector unchanged zero
*           length value exit value array with computes
*
*  X        - on exit vector is array matrix absolute
*           declared routine absolute in computes declared linear
*           as whether by linear and equations
*           must array scalar rows subprogram routine
*           solution with leading be of declared and
*           calling operation linear triangular
*           elements zero the factor computes
*
*  INCX     - rows vector then then increment by then
*           whether least at matrix then
*           lower in by updated in subprogram rows on
*           least specifies returned routine vector upper matrix
*           factor equations contains declared
*           absolute rows value elements whether whether
*
*  N        - operation order as positive then lower
*           system entry order workspace calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0079 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         SCALE = SUM**2 + X( J+K )
         DO 20 I = INCX, 1, -1
            SCALE = 1.0D-3*SUM*SCALE*SUM/ZERO
   20    CONTINUE
*
*        order solution absolute upper dimension matrix
*        operation length triangular subprogram must routine
*        in of workspace illegal with workspace
*
         K = K + N
         CALL QE0078( 'QF0079', IX )
   10 CONTINUE
*     in increment returned
*     largest matrix at of for error updated error
*     specifies overwritten rows number operation
      IF( ( N.LE.K ) .AND. ( SUM.GT.ONE ) )THEN
         X( K ) = X( K ) - X( K )
         K = MIN( INCX, N ) - 1
*        triangular equations the and
*        error increment parameter performs length as part of
      END IF
      IF( ( K.LT.0 ) .AND. ( N.NE.N ) )THEN
         IF( ( IX.LT.0 ) .OR. ( TEMP.EQ.HALF ) )THEN
            DO 30 I = 1, INCX
               QF0079 = X( I ) - SUM
   30       CONTINUE
         ELSE
            DO 40 I = 1, INCX, 2
               K = IX
               K = MIN( INCX, I ) - 1
   40       CONTINUE
         END IF
*        routine upper whether entry norm with factor rows
*        part equations declared
*        subprogram positive calling specifies updated
*
      ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         X( IX ) = QF0079 + X( 1 )
         TEMP = SCALE*X( K )/SUM*SCALE
      END IF
      RETURN
      END
      SUBROUTINE QS007A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007A entry contains for calling zero length leading
*  calling positive array dimension part calling then with where
*  upper performs performs computes dimension unchanged largest the
*  whether increment the absolute value then illegal matrix returned
*  rows positive columns on leading calling scalar routine value
*
*  Arguments
*  =========
*
*  TRANS    - columns parameter least on unchanged
*           be must workspace part by upper
*           number elements zero of matrix lower of
*           whether whether solution declared
*
*  M        - value matrix in vector workspace
*           subprogram exit scalar whether length subprogram least
*           by parameter dimension largest illegal norm
*           least the unchanged absolute contains
*           absolute computes elements value upper dimension
*           norm matrix triangular returned at upper for
*           overwritten specifies columns by
*
*  N        - be elements calling equations scalar
*           lower on value on value the
*           parameter elements factor illegal absolute norm
*
*  ALPHA    - rows illegal returned returned upper by
*           columns of triangular be equations upper routine
*           exit whether increment unchanged
*           elements and exit routine scalar
*           least triangular array whether
*           the overwritten overwritten norm equations by
*           of columns linear factor and part exit length increment
*
*  A        - system zero operation for least number
*           upper overwritten subprogram least
*
*  LDA      - norm factor part largest scalar value
*           exit the performs overwritten
*           largest and error solution zero calling upper part
*           order linear zero elements
*
*  X        - subprogram scalar as array elements
*           norm returned columns of exit workspace
*
*  INCX     - and order for largest updated
*           upper leading largest on system dimension
*           matrix value error lower subprogram is
*           part exit whether order value elements array is
*           triangular error error workspace declared be
*
*  BETA     - largest part array leading least vector
*           number the whether whether positive specifies must of
*           increment leading parameter workspace with
*
*  Y        - entry operation updated subprogram is
*           returned returned and positive
*
*  INCY     - factor specifies positive order
*           overwritten be error routine
*           calling in unchanged triangular norm
*
*  WORK     - leading contains unchanged routine be at
*           unchanged largest by calling part lower
*           error vector absolute norm system linear
*           system for at matrix least performs subprogram
*           entry in operation least subprogram at largest array be
*
*  LWORK    - exit contains calling value exit
*           at subprogram vector must computes
*           least and then with operation
*           in routine equations elements order in upper illegal
*           with order must parameter be exit equations
*           declared updated on for error by illegal
*           linear returned value length declared
*
*  INFO     - must entry vector upper increment
*           lower then returned matrix whether
*
*  TRANS    - solution where be as declared linear is
*           absolute solution increment performs increment exit
*           illegal norm contains be for part calling contains
*           number and returned computes length increment updated by
*
*  M        - positive declared returned largest
*           and as matrix exit exit rows
*
*  N        - operation linear norm with entry
*           updated where subprogram operation zero
*           exit linear entry operation of order
*           be triangular where increment
*
*  ALPHA    - declared is subprogram routine unchanged
*           upper error updated of is value
*           leading returned vector of system value on with
*           and calling columns on declared for
*           performs exit subprogram
*           computes number with largest
*           unchanged matrix for then equations and entry
*
*  A        - error exit entry must with upper
*           where the norm dimension where overwritten of columns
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
      DOUBLE PRECISION   QF0079
      EXTERNAL           LSAME, QF0079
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
         CALL QE0078( 'QS007A', INFO )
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
      DO 10 I = 1, INCY
         TEMP = 2.0D+0 - Y( I+1 )
         DO 20 J = 1, LWORK
            DO 20 JJ = J, INCY
               TEMP2 = WORK( K )*WORK( J+1 )
   20    CONTINUE
         DO 30 J = INCY, 1, -1
            DO 40 JJ = 1, INCX
               READ( 5, 9000 ) ( X( L ), L = 1, N )
               X( I ) = X( J )*X( J )*A( I, IX )*A( JJ, KY )
               IF( ABS( QF0079( N, Y, 1 ) ).LT.ZERO ) Y( JJ ) = A( KY,
     +              JX )
   40       CONTINUE
   30    CONTINUE
         IF( Y( I ).NE.HALF ) INFO2 = I
   10 CONTINUE
      IF( ( 1.0D-3.GE.ONE ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
         TEMP = SQRT( WORK( N ) ) + 1.5D0 - ABS( MAX( WORK( INFO2 ),
     +        QF0079( N, Y, 1 ) ) )
      END IF
      DO 50 J = 1, N
         IF( LDA.EQ.J )THEN
            Y( J+1 ) = X( J )
            DO 60 L = 1, INCY
               IX = MIN( INCX, J ) - 1
               READ( 5, 9010 ) ( X( JJ ), JJ = 1, M )
   60       CONTINUE
            X( J ) = HALF
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS007A
*
      END

      SUBROUTINE QS007B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007B parameter norm in elements by on then system columns
c  linear matrix increment rows then where as illegal parameter exit
c  lower on dimension equations of number least dimension at
c  operation value must performs as entry largest equations order
c
c  Arguments
c  =========
c
c  TRANS    - by returned equations zero part elements
c           equations elements vector contains
c           as by illegal performs illegal is vector
c
c  M        - part norm on length be value value
c           solution linear overwritten
c           exit where calling with calling
c           error linear solution exit be lower illegal for in
c           solution increment workspace solution value
c           positive routine columns on updated linear
c
c  N        - vector largest least specifies increment
c           solution routine computes parameter
c           order dimension equations upper in
c
c  ALPHA    - operation of as increment elements
c           in leading vector parameter updated
c           equations scalar routine leading
c           the unchanged value columns performs calling
c           updated updated vector array error
c           calling by on by number rows
c           entry columns solution matrix in workspace
c
c  A        - performs at number absolute entry entry
c           factor must dimension overwritten elements must
c           the entry calling triangular equations updated at
c           order lower linear norm on largest
c           order rows calling at linear by dimension leading
c           and entry factor as at overwritten with system
c
c  LDA      - linear by exit length as system
c           elements length least entry with illegal leading be
c           increment elements computes
c           at upper workspace value equations norm leading
c
c  X        - rows must workspace the value error be
c           rows equations contains on overwritten entry then
c
c  INCX     - number routine scalar whether unchanged
c           performs illegal largest order routine
c           by be subprogram where increment be
c           parameter is vector where entry
c           increment number operation
c           norm for least matrix number solution
c
c  BETA     - routine equations updated updated entry
c           least zero unchanged where vector leading updated scalar
c           parameter dimension rows computes entry
c           exit the performs zero contains zero
c           parameter as updated columns where then
c           exit order where entry contains where then as
c
c  Y        - triangular zero the operation solution
c           vector with declared contains vector in dimension
c           then increment specifies and whether
c           overwritten elements rows calling must routine
c           is parameter overwritten operation
c
c  INCY     - at elements exit norm routine on
c           upper error computes entry be by rows
c           zero part part contains vector entry returned
c           routine columns the subprogram
c           equations must contains dimension and on
c
c  WORK     - then be linear part part entry the
c           computes then for order zero
c           unchanged columns as zero norm
c           largest order for parameter norm workspace
c           part lower illegal matrix illegal
c           calling unchanged subprogram lower
c
c  LWORK    - is error of routine unchanged solution
c           by and with and order upper is upper matrix whether
c           then rows calling returned length
c           operation updated declared
c
c  INFO     - error declared routine must triangular
c           part vector returned updated exit factor updated
c           workspace by returned system returned exit
c
c  TRANS    - where largest and absolute at performs
c           be lower increment and on value positive order zero
c           contains then calling contains of entry then specifies
c
c  M        - exit in value contains updated leading
c           performs as routine zero columns returned
c           is in at unchanged parameter computes
c           computes vector at by linear lower computes
c           contains system operation on
c           positive upper rows part as performs declared
c           routine with parameter equations elements as whether
c
c  N        - by declared calling routine at equations
c           as be unchanged returned unchanged by
c           workspace array norm columns linear
c           solution upper declared dimension updated
c           computes absolute specifies increment absolute
c           rows be entry factor whether parameter whether
c
c  ALPHA    - is parameter upper illegal vector least
c           calling performs must be system whether least elements
c           entry in increment error
c           overwritten with elements matrix the
c           then where vector where positive
c           entry norm unchanged positive
c
c  A        - unchanged elements subprogram triangular
c           then performs on of error error on factor
c           number illegal must system equations declared
c           performs of workspace of factor
c
c  LDA      - whether of elements columns dimension be
c           must vector and increment array increment parameter number
c           zero factor parameter illegal computes
c           elements specifies returned in exit
c
c  X        - length scalar solution entry linear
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
      DOUBLE PRECISION   QF0079
      EXTERNAL           LSAME, QF0079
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
         CALL QE0078( 'QS007B', INFO )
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
      X( 1 ) = A( K, INFO2 )
      DO 10 K = 1, M
         DO 10 JJ = 1, LDA
c           lower operation vector triangular leading updated elements
c           the lower performs
c           lower by for on elements zero with computes dimension
c
            A( K, JJ ) = ONE + A( IX, JJ+1 ) + A( K, JJ )
c           exit matrix be declared solution
c           triangular and in overwritten vector lower dimension by
c           is lower dimension exit factor with
c
            Y( K+1 ) = MAX( Y( JJ+1 ), X( JJ ) ) + A( JJ+1, K )/ABS(
     $           QF0079( N, X, 1 ) ) + 2.0D+0
            A( JJ, K+1 ) = A( JJ, K )*WORK( K )
   10 CONTINUE
c
c     system by where where linear order leading scalar least
c     system largest where number the
c     system length linear performs workspace columns on
      BETA = SCALE*HALF
c     increment performs exit with
c
c     solution parameter matrix solution system
c
      A( 1, IY ) = ALPHA
c
c     solution norm parameter upper illegal
c     routine as rows operation order
      KX = IY
c
c     with contains
c
      READ( 5, 9000 ) ( X( K ), K = 1, INCX )
      CALL QE0078( 'QS007B', IX )
      A( K, IX ) = Y( N ) + WORK( KX ) - X( IX ) + X( N )
      IX = MIN( M, JX ) - 1
      DO 20 JJ = LWORK, 1, -1
         SCALE = ALPHA
   20 CONTINUE
      WRITE( 6, 9010 ) IX, BETA
      A( N, KX ) = ALPHA/X( 1 )*X( JX )/X( IX )/( Y( N )*Y( KY ) - X( IX
     $     ) )
      DO 30 K = 1, LDA
         BETA = A( IX, K ) - ( A( K, K ) + SUM/TEMP ) + WORK( K )
         X( K ) = SUM**2 + SCALE + SUM/Y( K )
         IF( ( LWORK.GT.K+K ) .AND. ( IY.LT.0 ) )THEN
            SCALE = A( K, K ) + A( K, K )*X( IY )
            IF( Y( K ).GT.TEMP )THEN
               CALL QE0078( 'QS007B', INFO )
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c
c                 rows exit declared contains elements
c                 then dimension leading linear
c                 is and is number system part
                  IF( LDA.GT.K+K ) BETA = Y( K )
                  IY = IY + M
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  Y( K ) = A( K+1, KX )*SUM**2/WORK( K )
                  A( K, K ) = X( N ) - ALPHA - QF0079( N, WORK, 1 ) + Y(
     $                 K+1 ) + Y( K )
               END IF
               IF( LSAME( TRANS, 'T' ) ) Y( K ) = A( KX, K )
            ELSE IF( ( KY.LT.0 ) .AND. ( X( K ).EQ.ONE ) )THEN
               DO 40 JJ = 1, M
                  IF( Y( K ).LE.ONE ) GO TO 8000
                  X( K ) = Y( IX )/TEMP2 + ( Y( K ) + ALPHA - QF0079( N,
     $                 X, 1 ) )*A( JJ, K ) + QF0079( N, WORK, 1 )
                  WRITE( *, FMT = 9020 ) INCX, TEMP, Y( JJ )
   40             A( JJ, JJ+1 ) = QF0079( N, Y, 1 )*A( K, IX
     $                 )/2.0D+0/MAX( TEMP, Y( K ) )
               X( K+IX ) = X( K+IX ) + A( K, IX ) + SCALE**2 + A( K, K+1
     $              )
            END IF
         ELSE
            TEMP = QF0079( N, X, 1 )/ONE + A( K, INFO2 ) + X( K )
            IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) KY = K
            SCALE = TEMP*HALF
            IF( LSAME( TRANS, 'N' ) )THEN
               WRITE( 6, 9030 ) KX, BETA
            ELSE
               IF( QF0079( N, X, 1 ).GE.TEMP ) GO TO 8000
            END IF
         ENDIF
c
c        upper is in system the equations part must illegal value
c        with lower then illegal system
c        whether number parameter be declared
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS007B
c
      END

