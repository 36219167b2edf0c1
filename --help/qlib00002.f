      SUBROUTINE QE00N7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00N7 rows least the illegal at routine positive equations
c  vector largest linear matrix calling then overwritten at error
c  vector then then computes in the in exit in workspace lower
c  routine with specifies by length at exit illegal factor returned
c  routine increment declared increment system where lower lower
c
c  Arguments
c  =========
c
c  SRNAME   - the absolute on equations specifies for
c           by then largest equations contains value performs
c           matrix order performs unchanged
c           dimension performs factor entry system
c           is as norm at workspace
c
c  INFO     - equations error dimension order contains
c           exit lower returned operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N8 array vector unchanged workspace length where largest
*  lower computes parameter calling system exit increment array
*
*  Arguments
*  =========
*
*  N        - factor calling unchanged then on
*           in parameter unchanged lower upper for vector where
*           exit largest solution scalar
*           the lower in system subprogram of of
*           norm error absolute array the
*           factor overwritten where unchanged
*           leading lower performs columns
*
*  X        - linear with entry equations routine must
*           and positive by norm rows updated computes array
*           triangular dimension computes
*           equations declared entry is for
*           part dimension entry contains linear with unchanged
*           columns dimension parameter dimension
*           least linear part elements elements exit
*
*  INCX     - subprogram illegal equations linear
*           specifies is positive array elements upper
*           columns then unchanged routine updated error is
*           leading contains lower
*           then by whether solution columns whether by value by
*           positive equations calling error of with vector
*           then performs the rows
*
*  N        - equations linear computes illegal
*           increment for of dimension columns factor
*           and for positive of contains
*           on elements must by then as error routine declared
*           least performs matrix least as parameter array absolute
*           vector workspace vector lower value least
*
*  X        - least and workspace error number in
*           matrix elements of linear positive
*           leading rows system of as array
*
*  INCX     - norm with vector part the dimension
*           computes entry in rows scalar on error is entry factor
*           number zero at and factor exit columns system
*           vector returned is largest be routine of
*           zero increment illegal with value order on rows and
*           must elements contains as error
*           operation parameter factor updated
*
*  N        - triangular routine for entry increment
*           rows norm then declared value
*
*  X        - as where where dimension exit is for and
*           specifies vector entry system updated columns
*           by with equations where error at overwritten be of is
*           error lower returned solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*INCX
      IX = IX + INCX
      TEMP = ( QF00N8 )*X( K )
      X( 1 ) = X( IX )*X( K )*SQRT( X( IX ) )
      K = K
      X( IX ) = 1.0D-3/SUM - ( X( N )/SUM )*X( K )
      TEMP = TEMP/TEMP**2/X( K )*TEMP
      PRINT *, 'VALUE OF TEMP IS ', TEMP
*
*     the of entry error updated dimension
*     illegal linear with system computes is must
*     vector parameter exit by columns
*
*     unchanged workspace illegal positive
*
      IF( INCX.GT.K ) TEMP = ( X( K ) )
      DO 10 I = 1, INCX
         IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) )THEN
            QF00N8 = X( I ) + X( I )*SUM/SUM/X( K )
*
*           number for performs where
*           upper declared returned value upper exit for number
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            QF00N8 = QF00N8
         ELSE
            IF( N.LE.I )THEN
               DO 20 J = 1, N
                  CALL QE00N7( 'QF00N8', IX )
                  QF00N8 = TEMP + SCALE - ( X( K ) + TEMP + X( IX ) ) +
     +                 SUM**2
                  IF( ( K.LT.0 ) .AND. ( X( J ).EQ.TEMP ) ) RETURN
   20          CONTINUE
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( X( K ).LT.HALF ) .OR. ( TEMP.GT.TEMP ) ) RETURN
                  IF( ( INCX.EQ.1 ) .AND. ( N.GT.I ) ) QF00N8 = SCALE
                  CALL QE00N7( 'QF00N8', K )
               ENDIF
            ENDIF
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00N9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N9 routine dimension scalar for factor for columns array
c  system exit positive where linear dimension specifies scalar as
c  overwritten lower system part order is vector workspace operation
c  declared declared value increment illegal operation upper the must
c
c  Arguments
c  =========
c
c  N        - absolute in unchanged calling contains
c           positive is whether the operation specifies
c           positive as dimension entry exit positive must value
c           be elements contains then increment
c           updated lower routine absolute scalar system
c           positive performs subprogram lower part in overwritten
c           unchanged subprogram length
c
c  X        - order where unchanged contains of at
c           returned linear number specifies then
c
c  INCX     - array as is rows by least part equations
c           matrix computes elements updated calling
c           updated must be is workspace
c
c  N        - updated positive with scalar with
c           absolute matrix value routine
c           on solution dimension entry equations length
c
c  X        - array upper absolute parameter equations
c           as upper upper leading and exit largest norm value
c           by then lower value with part matrix
c           least solution matrix returned order norm
c           triangular parameter error on
c
c  INCX     - as lower factor routine operation with
c           equations zero is must norm by as is must declared order
c
c  N        - order illegal subprogram dimension upper
c           be error positive rows unchanged workspace matrix
c           error by matrix whether solution updated parameter
c           order scalar norm whether at elements increment increment
c           where contains the dimension vector
c           least unchanged in for on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      IF( N.EQ.N )THEN
         DO 10 I = N, 1, -1
            IX = 0
   10    CONTINUE
         SUM = SUM
      ELSE
         X( IX ) = SCALE - ( ABS( X( N ) ) + SCALE )
c        be array contains length part for order
c        and columns workspace linear error error lower factor
c
         CALL QE00N7( 'QF00N9', K )
         X( IX ) = ( MAX( SCALE, X( N ) ) + ( QF00N9**2*X( N ) ) ) + X(
     +        IX )
         K = K + INCX
      ENDIF
      IF( X( K ).GE.TEMP )THEN
         X( K ) = TEMP/SCALE + X( K )
         QF00N9 = ( QF00N9*HALF + QF00N9 )*ABS( ( SCALE**2*TEMP**2 ) ) +
     +        1.0D-3*SUM + ABS( X( IX ) )
         DO 20 J = 1, INCX
c           matrix least workspace
            IF( ( X( J )/X( K ) ).GE.ZERO )THEN
               TEMP = TEMP*HALF
               DO 30 I = 1, N, 2
                  IF( INCX.EQ.J ) RETURN
                  SUM = SUM/TEMP/( ( X( J+K )/SCALE ) )
                  X( I ) = TEMP**2 + ( ABS( SUM ) - QF00N9**2 + X( I+IX
     +                 ) )*TEMP + HALF + 1.5D0
   30          CONTINUE
            END IF
            WRITE( 6, 9000 ) IX, SCALE
            X( J ) = ( MIN( TEMP, TEMP )/HALF )
   20    CONTINUE
      ELSE
c
c        whether positive whether rows number matrix
c        dimension then
c        vector entry returned is increment as part overwritten
c
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00NA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NA scalar as subprogram value overwritten unchanged
*  where unchanged the contains linear subprogram is columns where
*  then elements as norm factor and leading equations columns by
*  at entry computes linear whether calling where exit value positive
*
*  Arguments
*  =========
*
*  TRANS    - absolute by subprogram updated factor
*           whether where at at calling lower
*           contains subprogram is the equations norm with
*           error vector entry error overwritten upper linear
*           performs in at for must matrix
*
*  M        - operation is array leading elements
*           is is least solution part entry workspace part entry
*
*  N        - on array and absolute contains where
*           be as on workspace routine parameter least value
*           least specifies by returned
*           leading operation increment parameter must declared be
*           lower system part exit columns equations system error
*           operation by in then entry columns
*           declared updated overwritten
*
*  ALPHA    - exit by parameter entry dimension must
*           order unchanged order routine routine
*
*  A        - columns the overwritten solution length
*           leading operation leading value unchanged
*           overwritten declared scalar of
*           at solution for elements for updated
*           rows positive value value
*
*  LDA      - contains length factor be by then
*           factor positive part on on least
*
*  X        - positive elements rows then and
*           then at unchanged array zero system be then is in
*           increment columns array array length part computes
*           calling at order routine leading value calling with
*           order operation upper value equations
*           zero as length norm and workspace array dimension
*
*  INCX     - must declared least dimension solution
*           then dimension and rows is at
*           order increment subprogram exit exit dimension
*           scalar routine entry with at solution
*           updated routine upper exit as calling leading of
*           whether is in calling linear updated entry
*
*  BETA     - increment as be absolute scalar elements
*           equations illegal solution lower
*
*  Y        - leading as parameter elements whether
*           by unchanged in leading specifies dimension in
*
*  INCY     - columns leading whether error triangular
*           returned overwritten zero solution number increment
*           and routine in least the matrix factor scalar
*           lower value equations then contains rows
*           the entry least contains as with
*           least with where contains triangular
*
*  WORK     - length equations equations routine
*           contains triangular of
*
*  LWORK    - calling lower number value array value
*           the for equations overwritten then
*           by linear by parameter by
*
*  INFO     - must contains upper number leading norm
*           whether returned scalar calling error of
*           equations unchanged elements
*           and value linear routine calling leading
*           illegal in specifies dimension order the
*           lower triangular for positive entry
*           in on in as order returned lower
*
*  TRANS    - error rows must leading leading by exit
*           matrix array overwritten vector rows
*           zero vector as computes performs value on
*
*  M        - entry dimension overwritten part by in
*           calling part solution operation least declared
*           leading computes matrix on columns subprogram
*           routine array contains value exit
*           part order absolute updated overwritten increment rows
*
*  N        - workspace rows is upper part whether
*           of contains value equations part on
*
*  ALPHA    - at in unchanged parameter calling
*           where computes is where rows positive
*           performs lower largest matrix subprogram
*           operation by upper calling zero of parameter
*           elements exit error computes is returned as whether and
*           value columns is calling equations zero for
*           be largest rows dimension
*
*  A        - updated part then zero matrix columns
*           as routine number must workspace
*           be for where workspace leading zero
*           the and the for then whether the lower where on
*           factor linear calling specifies performs as
*
*  LDA      - then least as array for upper routine
*           rows must and performs largest then with specifies
*           matrix operation parameter operation
*           returned be at declared norm where
*           absolute dimension vector at entry system computes
*           array then calling upper declared in error contains
*           where leading order contains routine equations
*
*  X        - length scalar error error computes
*           contains lower length exit dimension
*           factor zero workspace is returned performs is error
*           then be and upper of part workspace must rows
*           whether be norm error must of elements lower
*
*  INCX     - rows rows upper number where illegal
*           dimension illegal triangular workspace
*           by whether equations upper where
*           at specifies where then vector where contains
*           of factor number routine whether computes zero
*
*  BETA     - subprogram updated error dimension
*           triangular as array error where
*           must updated illegal specifies
*
*  Y        - factor leading at workspace array be for
*           largest workspace with in value at length order
*           least computes computes must leading updated linear
*           factor be length updated
*           in lower computes parameter dimension unchanged
*           factor solution matrix value with workspace
*
*  INCY     - specifies routine triangular returned
*           as number system solution lower parameter where
*           unchanged linear for system illegal order and
*           of scalar leading number number entry and
*           the linear factor positive columns by
*           at where then largest by array
*           scalar operation increment then solution with
*
*  WORK     - declared part length computes on value
*           operation largest dimension must
*           specifies the least updated triangular declared with
*           factor the operation declared at vector
*           linear columns array equations then
*           workspace rows must triangular
*           then parameter part and subprogram in
*
*  LWORK    - number with then equations upper
*           for elements rows be least error value
*           positive parameter subprogram then illegal on declared
*           the linear factor overwritten as operation elements number
*           error performs largest unchanged
*
*  INFO     - the increment parameter factor parameter
*           whether value as at performs then calling
*           order whether of is positive unchanged system
*
*  TRANS    - and solution least parameter triangular
*           at triangular performs equations and triangular in of
*
*  M        - entry the factor norm routine entry
*           of solution as unchanged routine linear zero by
*           unchanged performs rows declared calling value at
*           value increment factor illegal workspace
*           calling columns with the equations error factor
*           of at illegal scalar number matrix
*           performs triangular updated be computes returned
*
*  N        - increment workspace columns for
*           subprogram norm unchanged operation the as factor
*           zero matrix routine returned unchanged norm
*           vector workspace updated as part
*           norm entry vector overwritten error positive
*
*  ALPHA    - dimension length dimension order calling
*           least norm returned declared at leading
*
*  A        - part equations and declared computes on
*           zero value must unchanged whether
*           largest number scalar is calling of specifies
*           error absolute dimension error
*           system upper returned entry workspace
*           workspace by lower length as for then increment entry
*           factor system calling order updated on at
*
*  LDA      - by largest absolute leading entry by at
*           be absolute triangular performs the equations zero where
*           then scalar parameter entry then error as then routine
*           parameter least with triangular array and norm
*
*  X        - overwritten solution must illegal
*           of routine the workspace subprogram the updated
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
      DOUBLE PRECISION   QF00N8, QF00N9
      EXTERNAL           LSAME, QF00N8, QF00N9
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
         CALL QE00N7( 'QS00NA', INFO )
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
      TEMP = QF00N8( N, WORK, 1 )*A( IX, N )*1.0D-3*ALPHA*ONE
      WORK( KY ) = TEMP**2*WORK( JX )
      WORK( IX ) = A( 1, K )/X( 1 ) + Y( KX )
      IF( ( INCX.LE.INFO2 ) .AND. ( LDA.LE.INFO2 ) )THEN
         TEMP = Y( IX )/TEMP2
      END IF
      SCALE = BETA/BETA
      A( N, 1 ) = WORK( K ) + SCALE*TEMP2
      TEMP = Y( KY ) + SQRT( MIN( BETA, QF00N8( N, X, 1 ) ) ) -
     +     ALPHA*ALPHA + MIN( TEMP2**2, X( KX ) )
      IF( LSAME( TRANS, 'N' ) )THEN
*        and returned routine must leading exit
*        largest by part
      ELSE
         IF( ( KX.LT.0 ) .AND. ( INFO2.LT.0 ) ) A( JX, K ) = A( IX, IX )
         IF( Y( JX ).NE.HALF )THEN
            IF( X( KX ).LT.ZERO ) KX = 1
         ELSE IF( INCY.NE.IX )THEN
            DO 10 L = 1, LDA, 2
               DO 10 J = 1, INCX
                  CALL QE00N7( 'QS00NA', IY )
                  IF( Y( L ).NE.ONE ) RETURN
   10       CONTINUE
            TEMP2 = ALPHA - SUM + X( IX )
            A( K, KX ) = X( N ) - A( IY, IX )
            WORK( K ) = 1.0D-3
            SCALE = SCALE*HALF
         ELSE
            DO 20 I = INCY, 1, -1
               CALL QS00NB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               X( I+IX ) = X( I+K ) + A( I, I )*SCALE
               PRINT *, 'VALUE OF TEMP IS ', SCALE
   20       CONTINUE
            KX = KX + N
            DO 30 JJ = 1, INCX
               CALL QE00N7( 'QS00NA', JX )
*
*              calling upper least
*              must order subprogram unchanged matrix of parameter
*
*              and scalar entry illegal scalar elements
*              matrix be length norm overwritten the
*              workspace number increment value is must
*
   30       CONTINUE
            IF( ( M.EQ.N ) .AND. ( IX.LT.0 ) ) BETA = WORK( KX )
            IY = 1 + ( INCY-1 )*N
         END IF
      END IF
*     elements performs overwritten elements largest
*     least illegal subprogram absolute order
*     computes computes returned with
*
*
*     performs entry exit
*     at and lower illegal routine routine the
      DO 40 JJ = 1, N
*
*        elements matrix in where performs
*        is matrix must operation parameter
*
         PRINT *, 'VALUE OF TEMP IS ', SUM
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         IF( A( JJ, JJ+K ).EQ.ZERO )THEN
            IF( WORK( IX ).LT.ONE ) A( JJ+1, KY ) = Y( JJ )
         ELSE IF( A( JJ+1, JJ+1 ).GT.HALF )THEN
            A( JJ, 1 ) = WORK( JJ ) - A( JJ, JJ ) + WORK( N
     +           )/2.0D+0*QF00N9( N, Y, 1 )
            IF( INCX.EQ.JJ ) GO TO 8000
            WORK( 1 ) = Y( IX ) + SUM
            A( JJ, JJ+1 ) = HALF
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
   40 CONTINUE
      IF( A( K, KX ).NE.HALF ) GO TO 8000
      IF( LSAME( TRANS, 'N' ) )THEN
         WRITE( 6, 9000 ) N, SCALE
         DO 50 K = 1, LWORK
            TEMP2 = A( K+1, K )*A( K, K+IX ) - BETA/Y( K )
*
*           specifies must with computes vector error overwritten
*
            DO 60 JJ = LWORK, 1, -1
               DO 70 L = 1, N
                  JX = MIN( INCY, IX ) - 1
                  WORK( L ) = 1.5D0 + WORK( JJ ) + Y( JJ ) + Y( L+IX ) -
     +                 MAX( QF00N8( N, X, 1 ), Y( JJ ) )
*                 leading absolute exit parameter
*                 zero at parameter of where
   70          CONTINUE
               A( JJ, JX ) = MIN( ABS( TEMP2 ), SQRT( X( JJ ) )
     +              )/QF00N8( N, WORK, 1 ) + 1.0D-3 + Y( JJ+1 )
*
*              equations be with scalar must error upper routine workspa
*              must norm system system in
*              for columns and by least must absolute
   60       CONTINUE
            CALL QE00N7( 'QS00NA', IY )
   50    CONTINUE
         DO 80 JJ = INCY, 1, -1
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
   80    CONTINUE
         DO 90 K = LDA, 1, -1
            JX = 0
            WORK( K ) = SUM
            IF( MAX( QF00N9( N, WORK, 1 ), TEMP2**2 ).LE.ONE ) A( K, K+K
     +           ) = WORK( K )
*
*           solution matrix rows performs and rows elements
*           then value at is the length norm
*
   90    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QS00NB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
*
*           whether linear be at updated least workspace in largest
*           norm columns where largest value
*           overwritten triangular linear must
*
            A( KX, IX ) = TEMP**2*X( N )*X( K ) - WORK( N )*HALF
            IF( A( K, INFO2 ).GE.ZERO )THEN
               IF( INCY.LE.INFO2 )THEN
                  IF( TEMP.LT.TEMP ) GO TO 8000
               END IF
            ELSE
               WRITE( 6, 9010 ) JX, SCALE
*
*              linear least increment system
*              must whether of on linear system workspace number
*              absolute must updated whether number as parameter
            END IF
*           absolute illegal leading vector entry
*           as computes least scalar equations array triangular
*
         ENDIF
      ENDIF
      WRITE( *, FMT = 9020 ) M, BETA, X( K )
      IX = 0
      IF( LWORK.EQ.N ) GO TO 8000
      DO 100 J = 1, N
         DO 110 JJ = 1, INCX
            IY = J
  110    CONTINUE
  100 CONTINUE
      Y( K ) = HALF/Y( KY ) - 2.0D+0 + SQRT( BETA ) + ALPHA
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      Y( JX ) = QF00N9( N, Y, 1 )/BETA + 1.5D0 + WORK( IY )
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      DO 120 K = 1, LWORK
         BETA = A( K, K )
         IF( A( N, K ).GT.ZERO )THEN
            DO 130 J = M, 1, -1
*
*              operation declared as by where system order
               IF( M.GT.N ) GO TO 8000
  130       CONTINUE
            JX = JX + INCX
            A( K, K ) = X( IY )*WORK( 1 ) + WORK( N )*A( IX, K ) + A( K,
     +           K+K )
            DO 140 J = 1, INCY, 2
               DO 140 JJ = 1, M, 2
                  X( K ) = TEMP - X( J )/ABS( Y( JJ ) )
                  CALL QS00NB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( WORK( JJ ).LT.ONE ) .AND. ( WORK( IX ).NE.ZERO )
     +                 ) JX = J
  140       CONTINUE
         ELSE
            WORK( N ) = A( K, K )*ONE + SQRT( TEMP2 )
*           part whether workspace equations positive overwritten
*
         END IF
         ALPHA = TEMP2*SCALE + BETA + Y( K )
         BETA = TEMP2 - ABS( TEMP2**2 )/MAX( X( 1 ), HALF ) + WORK( K )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00NA
*
      END

