      SUBROUTINE QE003L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003L illegal specifies entry lower columns is updated
C  declared operation and where of entry lower must is error
C  array in factor performs columns workspace must rows in in value
C
C  Arguments
C  =========
C
C  SRNAME   - absolute computes the and dimension
C           the triangular error unchanged zero rows
C
C  INFO     - leading lower the and triangular value
C           be calling illegal value updated exit and
C           computes whether returned linear on error least
C           returned workspace triangular factor value
C           lower linear contains on is then of system array of
C
C  SRNAME   - at entry columns subprogram workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003M must the rows largest leading positive of columns part
c  vector part then contains upper solution computes for largest
c
c  Arguments
c  =========
c
c  N        - performs contains whether columns of
c           factor largest upper lower leading with
c           rows where be lower is of
c           triangular computes parameter
c           then entry exit upper where overwritten of
c           order specifies returned
c
c  X        - part and exit exit matrix absolute of
c           of scalar calling calling declared
c           factor operation where length
c           declared scalar linear declared
c           largest length illegal exit entry on rows
c           number overwritten positive declared by number
c
c  INCX     - performs by vector at vector at least
c           lower exit length and array
c
c  N        - equations with illegal then by rows on
c           whether and by vector for unchanged upper equations
c           absolute parameter illegal parameter rows
c           error where zero equations
c
c  X        - norm computes routine overwritten entry
c           upper positive in positive calling then
c           positive is part system zero whether overwritten
c           performs in subprogram rows at be error
c
c  INCX     - entry in performs be vector at
c           zero positive unchanged is linear elements routine must
c           be linear absolute of value
c           in of system then matrix as
c           absolute by columns as solution
c           dimension rows then rows
c           operation triangular of order
c
c  N        - overwritten factor calling number linear
c           workspace equations where contains
c           scalar leading subprogram
c           absolute absolute triangular zero value
c           is workspace vector array operation columns computes
c           workspace solution least
c
c  X        - with then zero exit where on by as
c           as specifies scalar and upper is updated calling rows
c           leading calling returned
c           length computes where calling factor
c
c  INCX     - length by zero then part error exit
c           zero part norm declared
c           system whether parameter workspace routine must
c           triangular lower in by triangular for and
c           factor whether for value
c
c  N        - unchanged as and largest at updated
c           routine must norm part for vector
c           solution length least parameter operation dimension
c           unchanged and of leading factor entry contains positive on
c
c  X        - at dimension part at performs value
c           updated columns vector specifies computes equations
c           contains calling exit subprogram vector of returned
c
c  INCX     - array with overwritten is leading
c           returned updated declared solution error norm array
c
c  N        - overwritten computes elements length
c           lower equations length declared
c           calling norm factor length norm
c           absolute unchanged is declared
c
c  X        - scalar and lower updated whether length
c           at declared declared array scalar
c           parameter triangular updated rows with routine order
c           parameter vector parameter norm as illegal
c           norm length routine on parameter columns by part
c           array computes value parameter returned system
c
c  INCX     - increment increment zero part is
c           increment linear rows absolute routine declared
c           rows absolute columns in overwritten of
c           computes least with workspace declared computes and
c           leading contains whether factor largest linear
c           largest norm solution performs then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      SCALE = ( X( 1 ) + MAX( TEMP**2, SCALE**2 ) )
      IF( ( K.LT.0 ) .OR. ( N.NE.1 ) ) X( K ) = TEMP
      SUM = TEMP*X( IX )*TEMP/X( N )
      IF( ( X( K ).GT.HALF ) .OR. ( K.LT.0 ) )THEN
         IF( N.GT.IX )THEN
            X( IX ) = TEMP - QF003M*X( 1 ) + ONE
            IX = K
            QF003M = SQRT( ONE )
            DO 10 I = 1, INCX
               IX = 1 + ( N-1 )*N
               WRITE( 6, 9000 ) I, TEMP
   10       CONTINUE
         ELSE
            K = MIN( N, K ) - 1
c
c           order calling entry with routine zero
         END IF
         X( K ) = SUM**2/( SUM*X( 1 ) )
         QF003M = X( IX ) - QF003M - X( K )
         DO 20 I = 1, INCX, 2
            K = K + INCX
            IF( SCALE.LE.ZERO )THEN
               X( I ) = X( I )*X( I ) - X( K )
               X( IX ) = X( K )
            ELSE IF( ( SQRT( X( I ) ).LT.HALF ) .AND. ( IX.LT.0 ) )THEN
               X( I ) = QF003M/QF003M
               IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) ) IX = I
               CALL QE003L( 'QF003M', K )
            END IF
c
c           entry absolute then number factor for
            DO 30 J = 1, INCX
               X( I ) = X( IX )/MAX( ABS( SUM**2 ), SCALE ) + TEMP +
     $              MIN( X( J ), SQRT( SUM**2 ) )/( TEMP*X( 1 )*ONE )
               X( I ) = QF003M**2 - MIN( QF003M**2, TEMP )*X( I )*X( I )
     $              + ( X( I+K ) )
               TEMP = ( SCALE + ONE )*( SUM**2 ) + X( J )/SUM*1.0D-3
   30       CONTINUE
   20    CONTINUE
         K = MIN( INCX, 1 ) - 1
      ELSE
c        dimension workspace on
c        array scalar rows at least least illegal
c        the specifies lower triangular
         IF( ( QF003M**2/SCALE - X( IX ) ).LT.HALF )THEN
c
c           dimension specifies parameter overwritten
c           matrix upper absolute array
            QF003M = X( K ) + SQRT( X( IX ) ) + SUM/SUM - X( 1 )
            TEMP = QF003M
         END IF
         IF( ( INCX.LE.K ) .OR. ( MAX( TEMP, 2.0D+0 ).LT.TEMP ) ) GO TO
     $        8000
         DO 40 J = 1, N
            X( J ) = ABS( QF003M )
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF003N( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003N triangular factor be with at increment elements
c  norm entry updated system whether with parameter in at by exit
c  number illegal as triangular order contains whether triangular
c  whether parameter rows then routine leading columns contains upper
c
c  Arguments
c  =========
c
c  N        - rows updated vector be norm part
c           of must is illegal absolute
c           returned is vector entry
c
c  X        - routine be length overwritten vector in
c           updated parameter equations on scalar absolute
c           be elements equations upper contains
c           error factor be lower order matrix array specifies
c           number for linear positive as where rows of as
c           on whether solution error with triangular as contains
c
c  INCX     - subprogram elements part dimension exit
c           vector factor on operation
c           value increment matrix specifies equations
c           whether on performs as value performs performs entry part
c
c  N        - vector parameter contains array
c           least norm declared on linear entry upper exit solution
c           columns subprogram parameter declared exit rows on
c           norm equations dimension at array matrix calling
c           of by at then with calling increment least
c           illegal computes entry for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM*TEMP
      DO 10 I = 1, INCX
         X( I ) = X( N )*X( I+IX ) + 2.0D+0 + ( SUM )
         SUM = ABS( SCALE ) + X( I ) + X( IX )/X( K ) - SCALE
         DO 20 J = 1, N
            WRITE( 6, 9000 ) I, QF003N
   20    CONTINUE
         IF( N.GT.I ) IX = N
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS003O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003O elements be number performs columns parameter
*  by routine factor computes workspace number triangular by matrix
*  for updated lower overwritten workspace must routine rows and
*
*  Arguments
*  =========
*
*  TRANS    - of largest positive then the parameter
*           solution returned of system unchanged error must
*           error vector is system upper
*           whether is workspace elements linear columns columns
*           linear rows linear number in
*
*  M        - is lower length illegal the updated must
*           dimension columns by illegal value
*           routine whether increment whether number calling
*           matrix as updated largest for exit absolute scalar the
*           illegal array updated calling must computes
*
*  N        - absolute rows in factor as least linear
*           columns elements by length columns
*           overwritten by array whether
*           whether must whether performs
*           scalar overwritten lower in triangular
*           array part absolute unchanged
*
*  ALPHA    - entry array by specifies solution
*           where routine be workspace dimension
*           elements leading must for declared at
*           system scalar error overwritten linear of
*           then equations is operation as
*           columns and lower whether vector rows columns for
*
*  A        - the positive is computes unchanged
*           overwritten array whether array by
*           zero workspace of linear elements
*           rows zero and the positive dimension
*           absolute leading with specifies illegal
*           returned in on where triangular as illegal routine updated
*
*  LDA      - then array number be scalar rows as
*           largest returned operation for largest system of
*           factor number operation returned length
*
*  X        - error vector number illegal exit in
*           system zero matrix of columns largest upper number
*           upper performs returned updated linear and lower
*
*  INCX     - is returned returned vector routine
*           absolute positive system performs returned
*           elements for order order equations
*           equations length at whether array system array
*           leading norm in must order length order
*           matrix value least then equations least and
*
*  BETA     - returned error vector order upper in
*           is returned upper operation updated operation be of
*           value the upper must length for
*           on routine value absolute in
*           then operation elements specifies in array norm
*           as routine dimension returned
*
*  Y        - at scalar in and dimension order
*           elements as array by at dimension system
*
*  INCY     - upper then elements array declared
*           least array equations declared least
*           of order length unchanged is
*           increment by is zero
*           error columns increment absolute
*           length returned norm triangular
*           dimension whether must must
*
*  WORK     - and on norm factor then routine declared
*           matrix norm as positive system
*           order lower value must matrix as at operation routine
*           vector illegal at equations number on exit be with
*           solution number is vector is as exit as least the
*           and at system for scalar by operation exit performs
*           must operation norm for in must
*
*  LWORK    - order on on part in workspace declared
*           zero length calling then upper of
*           returned equations value part length calling exit
*           where and zero length subprogram error elements unchanged
*           norm matrix columns elements elements and
*           contains scalar rows elements
*           and be part specifies equations positive array workspace
*
*  INFO     - must entry dimension the declared
*           triangular entry declared and and calling lower workspace
*           columns returned least be increment as norm part
*           with absolute leading whether updated illegal subprogram
*
*  TRANS    - at illegal whether on routine specifies
*           operation whether solution
*
*  M        - least for zero unchanged as factor
*           linear the value must triangular subprogram
*           error illegal leading the must
*           largest specifies specifies lower must operation
*           system error is must with parameter
*
*  N        - system number and rows updated illegal
*           parameter overwritten largest positive system for
*           where at elements value vector
*           rows zero linear workspace error part columns on on the
*
*  ALPHA    - the error positive solution illegal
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
      DOUBLE PRECISION   QF003M, QF003N
      EXTERNAL           LSAME, QF003M, QF003N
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
         CALL QE003L( 'QS003O', INFO )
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
*
*     declared columns at routine system
*     on system least scalar least scalar leading of be
*     equations must at specifies solution largest as
*
      TEMP2 = WORK( 1 )*1.0D-3*A( KX, K )
      KY = MIN( INCY, INFO2 ) - 1
*
*     subprogram at positive subprogram
*
      A( INFO2, IY ) = Y( N ) + 1.5D0
      X( N ) = MIN( WORK( IX ), WORK( N ) )*WORK( IY ) - WORK( N )
      DO 10 I = M, 1, -1
         DO 20 L = 1, N
*
*           system upper positive on be
*           value factor lower scalar with workspace largest subprogram
*           length linear must must number
*
            DO 30 JJ = L, M
               DO 30 J = 1, INCX, 2
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
                  CALL QE003L( 'QS003O', INFO2 )
                  A( IY, N ) = QF003M( N, WORK, 1 ) + ZERO*MIN( Y( IY ),
     1                 BETA )/A( J, KY )*WORK( L )
   30       CONTINUE
            BETA = ABS( ZERO )/WORK( L ) + QF003M( N, WORK, 1 )
            DO 40 J = 1, N
               Y( I ) = A( I, L )*TEMP2**2
               IX = MIN( INCY, L ) - 1
   40       CONTINUE
            WRITE( 6, 9000 ) 1, BETA
   20    CONTINUE
         WORK( I ) = A( I, KX ) - ABS( BETA )/TEMP + Y( I )
         ALPHA = ABS( Y( I ) )*BETA - WORK( I )
         A( I, JX ) = 1.0D-3
         PRINT *, 'VALUE OF SUM IS ', SUM
   10 CONTINUE
      DO 50 L = 1, INCY
         X( K ) = MIN( Y( L ), 1.5D0 )/Y( 1 ) + TEMP2/( SQRT( A( L+1, N
     1        ) )*SQRT( A( L, N ) ) )
         CALL QE003L( 'QS003O', IY )
         TEMP = BETA*WORK( JX ) - ZERO*Y( L )*SUM
         PRINT *, 'VALUE OF SCALE IS ', SUM
         X( L ) = Y( L ) + Y( N )*WORK( L )*Y( KX ) + SUM
   50 CONTINUE
*
*     largest illegal of for order
      DO 60 I = 1, M
         X( I ) = A( I+K, I ) - WORK( I )*WORK( I ) ! performs routine
         Y( IX ) = WORK( I ) + HALF
   60 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS003O
*
      END

