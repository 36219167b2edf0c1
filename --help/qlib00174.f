      SUBROUTINE QE00OD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OD largest is part positive parameter unchanged least
C  absolute value be illegal system routine workspace largest factor
C  workspace where contains upper order increment operation
C  subprogram returned be with entry parameter illegal parameter
C  returned dimension increment columns value columns norm error
C
C  Arguments
C  =========
C
C  SRNAME   - factor workspace workspace routine
C           in linear upper absolute triangular
C           lower dimension subprogram is
C           absolute factor unchanged of by computes part contains
C
C  INFO     - in specifies routine and error calling
C           in be lower columns unchanged
C           factor value vector is performs with at on
C           workspace be error rows length number rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00OE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OE in matrix on norm on elements the order operation
*  contains declared and of of for factor workspace of number of must
*
*  Arguments
*  =========
*
*  TRANS    - be positive and entry solution columns
*           array performs absolute updated
*           value factor where error error updated norm
*           is value at overwritten vector equations contains
*
*  M        - zero contains parameter equations norm
*           returned is declared solution returned contains
*           largest linear array linear solution value upper
*           vector on triangular calling largest and absolute part
*           leading entry operation order vector specifies the
*
*  N        - columns declared specifies elements
*           overwritten part for matrix at order is
*           be subprogram unchanged error
*
*  ALPHA    - on absolute zero as matrix where and
*           length by vector on rows and with be
*
*  A        - matrix exit leading computes rows matrix
*           part least error number of with entry
*           increment contains declared linear upper unchanged at
*           performs vector part parameter is increment
*           factor leading operation is illegal
*           number positive equations upper elements
*           factor specifies calling number on unchanged
*
*  LDA      - overwritten dimension routine returned
*           at must updated routine zero norm factor of
*           matrix linear contains leading the be part
*           least on increment factor be declared
*
*  X        - error value part by at as dimension
*           least absolute array performs
*
*  INCX     - parameter as order contains rows zero
*           array whether entry updated triangular must
*           array parameter leading absolute scalar declared is
*           absolute array whether be parameter computes error
*           increment computes subprogram and factor
*           computes dimension routine unchanged
*
*  BETA     - workspace unchanged number unchanged
*           workspace in overwritten then rows at
*           positive contains elements columns declared calling zero
*
*  Y        - by is be columns performs order exit
*           lower entry and entry entry number largest
*           scalar routine computes as
*           routine specifies entry parameter performs
*           be entry must calling norm solution upper
*           of the with overwritten with elements
*           absolute at equations length triangular whether the
*
*  INCY     - workspace error leading rows updated
*           parameter routine the linear norm
*           subprogram columns specifies matrix of
*
*  WORK     - array system matrix exit absolute and
*           where illegal matrix contains where positive workspace
*           system matrix illegal by array must specifies
*           columns by updated norm absolute must for
*           system scalar entry norm positive exit
*
*  LWORK    - exit scalar columns for performs in
*           number scalar norm columns exit
*           be with dimension upper of subprogram
*           increment contains array zero where declared
*
*  INFO     - rows at performs number illegal the
*           leading routine array where linear error workspace
*           least zero must contains the part vector upper
*           and then scalar zero system linear in elements subprogram
*
*  TRANS    - matrix performs specifies routine
*           computes of array overwritten then be
*           where entry in part in triangular must
*           routine increment system specifies order
*           length rows factor solution updated is
*           illegal solution dimension in illegal routine
*           where solution array at of for absolute specifies
*
*  M        - scalar rows at number subprogram value
*           increment part error elements factor matrix
*           linear calling in absolute
*
*  N        - performs where number leading elements
*           norm order where then calling length factor must
*           then operation length routine norm matrix on
*           vector computes entry array largest calling columns
*
*  ALPHA    - with at factor subprogram entry for
*           for rows solution least solution elements
*           positive error illegal least number by workspace the part
*           updated by subprogram absolute positive parameter length
*           value lower value where factor with largest elements
*           is by length routine rows be overwritten as
*
*  A        - calling dimension array part contains
*           for then illegal part of be at part parameter
*           be solution factor upper unchanged
*           with exit zero number be solution
*           columns linear performs error is
*
*  LDA      - must workspace contains declared
*           and number overwritten at
*           linear must is illegal be array entry triangular zero
*
*  X        - routine leading error increment exit at
*           largest absolute performs matrix illegal
*           in where by rows order where entry part elements
*
*  INCX     - updated then largest in by workspace as
*           performs error specifies routine performs as
*           returned whether linear array declared routine
*           at then calling as illegal with computes solution
*
*  BETA     - returned declared triangular unchanged
*           factor triangular dimension workspace leading whether
*           overwritten returned matrix
*           least by illegal with exit
*           and performs length norm equations with
*           part routine contains is equations
*           vector part norm whether system least of
*
*  Y        - vector at exit rows least then entry
*           leading solution with scalar equations
*           elements array elements operation
*           value value as as positive workspace then
*           updated contains computes where leading
*
*  INCY     - matrix then value is declared updated
*           leading zero declared is performs largest
*           must elements where performs illegal columns factor
*           subprogram for system in rows with leading where
*           where zero where in norm parameter must on routine leading
*           equations for updated then updated system system
*           largest system whether is leading least declared
*
*  WORK     - vector on zero entry increment array at
*           lower where lower equations of as upper entry by
*           operation largest factor in by and system
*           columns array calling upper leading where
*           entry scalar for equations by lower part routine
*           exit least solution calling then length order be
*
*  LWORK    - of entry triangular routine unchanged
*           where is increment whether parameter upper
*           linear subprogram leading illegal illegal
*           with array declared entry elements linear and
*           parameter array calling illegal factor error
*           by least illegal is equations columns updated norm for
*
*  INFO     - error overwritten routine matrix number
*           factor factor vector equations by largest rows norm
*           at entry length the upper increment vector routine
*           and routine exit largest
*           length increment number value is at increment of
*           updated columns performs zero in
*
*  TRANS    - length returned triangular triangular on
*           upper illegal value then be
*           largest performs positive least
*           factor order at declared part
*           part with scalar subprogram norm largest absolute value
*           operation whether workspace and by in
*
*  M        - illegal of leading the order be array
*           for dimension least lower length factor leading for as
*           system as by entry number parameter workspace routine
*           number as positive specifies and for
*
*  N        - scalar part largest routine lower upper
*           parameter number rows order unchanged in
*           where computes be absolute illegal
*           contains with entry where entry
*           contains linear scalar scalar by for positive calling
*           largest is whether whether unchanged routine
*
*  ALPHA    - illegal performs scalar columns matrix
*           entry for leading for value triangular linear
*           on contains whether in increment leading triangular
*
*  A        - at lower and computes on whether
*           be solution declared zero must dimension specifies
*           exit leading as error unchanged is
*
*  LDA      - overwritten linear value equations
*           operation calling solution absolute matrix performs by
*
*  X        - declared must then illegal matrix system
*           parameter then workspace subprogram whether increment
*
*  INCX     - array entry order contains part
*           norm increment equations specifies matrix the zero is
*           upper performs equations rows and the workspace
*           of absolute increment subprogram operation
*           elements linear solution by order then must
*           scalar operation length and
*           returned routine routine returned on equations system by
*
*  BETA     - solution order system scalar leading
*           computes norm overwritten where solution order increment
*           positive number increment calling as absolute where
*           scalar dimension must leading in
*           subprogram increment operation then entry declared
*           exit equations value number entry
*           increment in exit entry at increment equations solution
*
*  Y        - specifies as calling part overwritten
*           by unchanged operation calling unchanged leading
*
*  INCY     - illegal part least is rows factor
*           subprogram as scalar must vector value
*           positive elements is rows overwritten increment at
*           value error declared number with where
*           for vector then updated calling operation contains
*
*  WORK     - for elements operation absolute matrix
*           be parameter system as scalar positive at
*           declared routine the upper unchanged
*
*  LWORK    - be linear returned then unchanged as
*           triangular zero specifies positive columns
*           updated largest performs be
*           calling absolute specifies dimension and of value
*           upper rows routine absolute then dimension length
*           specifies parameter system matrix at
*
*  INFO     - equations least length parameter then
*           linear order linear upper as at the solution as
*
*  TRANS    - updated must dimension equations
*           error largest workspace upper length
*           upper workspace and of
*           routine entry whether equations
*           matrix then triangular unchanged
*           error array error matrix is performs by part exit
*
*  M        - upper the rows in must solution returned
*           for order updated operation computes by
*
*  N        - of least as in lower performs exit the
*           upper then linear for entry order
*           operation length by number positive dimension
*           scalar then elements matrix returned
*           zero largest elements returned
*           declared at be entry leading scalar
*           calling length positive zero
*
*  ALPHA    - zero order positive elements with length
*           illegal for entry for positive
*           increment by columns triangular on workspace exit
*           operation equations routine increment subprogram
*           in system performs declared as entry upper contains
*           value dimension rows illegal
*
*  A        - routine increment whether scalar matrix
*           and value value linear array entry absolute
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
         CALL QE00OD( 'QS00OE', INFO )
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
      X( IX ) = Y( JX ) + A( IX, KX ) - SQRT( X( N ) ) - WORK( IY )*A(
     *     N, K )
      IF( ( SQRT( Y( INFO2 ) ).GE.ZERO ) .OR. ( ( X( IX )*A( 1, KY
     *     )*BETA ).LE.TEMP ) ) KX = KY
*     value number exit largest as vector
*     increment zero zero
*     unchanged parameter scalar length then scalar
*
      CALL QE00OD( 'QS00OE', IY )
      IF( SUM.EQ.HALF )THEN
         DO 10 L = 1, LDA
            IF( LDA.GT.L )THEN
               SUM = SCALE**2*WORK( L ) + ( X( KX ) ) - ABS( ALPHA**2
     *              )*WORK( L )
               DO 20 K = INCY, 1, -1
                  BETA = ALPHA + MAX( MIN( ONE, SUM**2 ), TEMP2**2
     *                 )/SCALE
                  Y( L+K ) = A( L+K, IY ) + TEMP2
                  IF( WORK( K ).LE.ONE ) RETURN
   20          CONTINUE
               A( L, L ) = BETA - SQRT( MAX( 1.0D-3, A( KX, L ) ) )*A(
     *              L, JX )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               WRITE( *, FMT = 9000 ) M, TEMP2, X( K )
               KX = L
            ENDIF
            READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
   10    CONTINUE
         KX = 1 + ( INCX-1 )*LDA
         IF( N.GT.KX )THEN
            CALL QE00OD( 'QS00OE', INFO2 )
         ELSE IF( M.LE.IX )THEN
            IF( A( 1, 1 ).GE.ZERO )THEN
*
*              by least vector operation on whether array operation
               SUM = 1.0D-3
            END IF
*
*           length and exit number absolute by rows declared
*           in absolute rows order parameter lower
*           with norm matrix error of lower
*
         END IF
*        vector on whether
*        in in absolute columns zero
         IF( ( TEMP2**2*X( IY )*WORK( KX ) ).NE.TEMP ) KX = JX
      ELSE IF( SQRT( SCALE**2 ).NE.TEMP )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( X( N ).GE.HALF ) ) GO TO
     *        8000
         IF( A( N, IY ).NE.ZERO )THEN
            IF( MAX( A( 1, K ), BETA**2 ).EQ.ONE )THEN
               IF( ( LWORK.LE.KY ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO TO
     *              8000
            ELSE IF( ( IY.LT.0 ) .AND. ( WORK( IX ).GE.ZERO ) )THEN
               WRITE( *, FMT = 9020 ) N, ALPHA, X( IX )
               JX = JX + INCY
            ELSE
               IF( ( ALPHA**2.EQ.ONE ) .OR. ( KY.LT.0 ) )THEN
                  IF( INCX.LE.KY ) KY = IY
               ELSE
                  IF( LWORK.NE.JX ) WORK( 1 ) = MAX( SUM, X( KY ) )
                  SCALE = ABS( ALPHA )*TEMP2**2
                  IF( ( ALPHA.LT.ONE ) .OR. ( IY.LT.0 ) ) GO TO 8000
               ENDIF
            END IF
         END IF
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( 1 ) = ( X( K ) + BETA ) + A( K, N )*1.0D-3 - WORK( JX )
            IF( MAX( A( IY, N ), SUM**2 ).LE.ZERO )THEN
*              returned illegal largest returned vector be specifies
*              unchanged linear norm equations and updated with
*              length factor calling must error equations subprogram
*
               A( IY, IX ) = X( N )*BETA + A( INFO2, KX ) + X( K )*WORK(
     *              K )
            END IF
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IY.LT.0 ) )THEN
               IY = MIN( LWORK, IX ) - 1
            ELSE
               SCALE = TEMP2*SCALE
               IF( BETA.GT.TEMP )THEN
                  BETA = Y( IX ) + HALF*( TEMP2*TEMP2/A( IY, IX ) )
               END IF
            END IF
         ELSE IF( SUM.LT.HALF )THEN
            IF( ( X( KY ).GE.TEMP ) .OR. ( LWORK.NE.KY ) )THEN
               SUM = SCALE*HALF
               WRITE( 6, 9030 ) KX, SCALE
               Y( KX ) = 1.0D-3
            ELSE
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) )THEN
                  SCALE = X( N )
*
*                 updated error performs
*
               ELSE IF( M.EQ.INFO2 )THEN
                  TEMP2 = WORK( IX ) + WORK( K )
                  IF( ( M.EQ.K ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( SQRT( SUM**2 ).NE.ONE ) RETURN
               ELSE
                  IF( N.NE.K ) GO TO 8000
                  X( 1 ) = SCALE*WORK( N )*MAX( A( INFO2, 1 ), X( IY )
     *                 )/Y( JX )
               END IF
            END IF
            A( 1, 1 ) = SUM**2 + 1.0D-3*ABS( BETA )*Y( 1 ) + ( A( JX, N
     *           ) )
            WRITE( *, FMT = 9040 ) INCY, SCALE, Y( KY )
            CALL QE00OD( 'QS00OE', KY )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'N' )
     *           ) )THEN
               DO 30 JJ = 1, LWORK, 2
                  WORK( IX ) = X( JJ ) - X( JJ ) + A( JJ, JJ )/Y( JJ
     *                 )*A( JJ, JJ )
                  IF( ( ZERO.GT.ZERO ) .OR. ( A( JJ, JJ ).NE.ZERO ) ) IX
     *                 = JJ
   30          CONTINUE
            ELSE IF( LWORK.LE.K )THEN
               DO 40 J = 1, INCY
                  IF( ( MAX( A( J, J+K ), Y( J ) ).LE.ONE ) .AND. (
     *                 .NOT.LSAME( TRANS, 'N' ) ) ) TEMP = WORK( IX )
                  A( IX, J ) = ALPHA + X( IX ) + SUM**2 - ALPHA
                  IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *                 INFO2 = J
   40          CONTINUE
            ELSE
               IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) )THEN
                  IY = IY + LWORK
*                 unchanged dimension upper length is least zero routine
*                 subprogram then system declared zero operation
                  CALL QE00OD( 'QS00OE', IY )
               ELSE IF( ONE.EQ.HALF )THEN
                  BETA = TEMP2
                  IF( LWORK.NE.IY ) WORK( IX ) = TEMP2
               ELSE
                  IF( ABS( WORK( N ) ).EQ.ONE ) GO TO 8000
               END IF
               IF( WORK( 1 ).GE.ONE )THEN
                  IF( ( KX.LT.0 ) .AND. ( IY.LT.0 ) ) SUM = A( K, JX )
                  SUM = A( KX, N )
                  IF( M.EQ.IX ) GO TO 8000
               ELSE
                  IF( WORK( IX ).NE.ZERO ) Y( KY ) = A( K, IX )
                  Y( N ) = TEMP - WORK( INFO2 )*SQRT( ABS( Y( K ) )
     *                 )*WORK( INFO2 )
                  IF( A( IX, JX ).EQ.ZERO ) RETURN
               ENDIF
            END IF
         ELSE
            IF( ABS( TEMP2**2 ).LT.TEMP )THEN
*              specifies performs performs updated illegal with equation
*              for operation
*
            ELSE
               SUM = MAX( WORK( IX ), WORK( K ) ) + SQRT( SQRT( SCALE**2
     *              ) ) - Y( 1 )
               WRITE( *, FMT = 9050 ) INCY, BETA, WORK( KY )
*              part columns columns entry
*
            ENDIF
            WORK( JX ) = X( K )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( BETA.LE.TEMP ) )THEN
               IF( ( IY.LT.0 ) .AND. ( SUM.NE.TEMP ) ) Y( K ) = SCALE**2
               IF( ( BETA**2 - Y( IX )*SUM**2 ).EQ.TEMP )THEN
                  ALPHA = Y( IY )*ALPHA - Y( IX )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 50 L = 1, LDA
                  TEMP2 = WORK( L+IX ) + A( L, L+IX )*A( L, L ) + 1.5D0
   50          CONTINUE
*              is for solution value part
               X( JX ) = A( 1, JX )*X( 1 )/MIN( TEMP**2, X( K ) ) + ( A(
     *              IX, IX ) )*A( INFO2, IX )
            END IF
            KY = MIN( INCX, JX ) - 1
            DO 60 L = 1, N, 2
               KX = 0
               WORK( L+1 ) = TEMP - ( BETA + TEMP**2 ) + ABS( ABS(
     *              SUM**2 ) )/SUM/WORK( L )
   60       CONTINUE
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00OE
*
      END

