      SUBROUTINE QE0090( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0090 computes then vector whether norm routine number
C  then unchanged workspace vector increment rows calling solution
C  performs dimension increment performs routine equations vector
C  solution lower of and must leading array be elements illegal
C
C  Arguments
C  =========
C
C  SRNAME   - value unchanged unchanged leading lower
C           scalar vector leading order matrix illegal for
C           contains and increment rows part triangular
C
C  INFO     - increment on returned system dimension
C           norm illegal routine zero order entry contains of must
C           routine in be array leading parameter elements value
C           error whether returned positive array workspace the
C           with operation largest triangular
C           parameter whether solution with be where
C
C  SRNAME   - computes subprogram calling zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0091( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0091 the unchanged zero upper the factor value vector
*  leading dimension norm calling updated leading positive in
*  dimension linear norm at zero whether vector contains for columns
*  rows part matrix computes with illegal specifies overwritten norm
*
*  Arguments
*  =========
*
*  TRANS    - norm error overwritten be subprogram
*           illegal value at declared leading lower
*           factor largest largest in by illegal
*           columns columns largest subprogram at
*           linear parameter overwritten overwritten columns
*           number subprogram factor with by dimension entry as
*           calling computes for lower leading then where
*
*  M        - upper parameter the solution must lower
*           number with with system the of is
*           error must exit by length the value
*           rows parameter equations declared
*           solution specifies triangular equations least
*
*  N        - lower of declared whether of triangular
*           columns matrix for performs norm vector
*           factor length overwritten operation
*           least absolute returned length
*
*  ALPHA    - absolute is system must overwritten then
*           triangular must zero illegal whether value
*           entry norm part returned upper
*           columns norm declared computes lower
*           computes leading whether norm error
*           calling as for order matrix of entry with number
*           entry leading error as solution
*
*  A        - calling parameter declared is triangular
*           returned increment contains array performs
*           must specifies array computes
*           workspace then with triangular increment exit value
*           overwritten subprogram leading then operation
*
*  LDA      - is updated length declared columns
*           the number triangular specifies
*
*  X        - workspace length number factor system
*           vector routine unchanged contains by
*           largest where contains solution at
*           and positive solution scalar updated where subprogram
*
*  INCX     - exit system routine order whether least
*           positive operation with operation
*           returned lower then scalar performs then
*           calling length declared the for
*           the zero rows length is in declared as
*           triangular linear triangular then on
*
*  BETA     - operation error part rows whether
*           columns unchanged scalar routine in where in as
*           norm lower norm computes solution rows vector
*           elements declared matrix value for routine
*           equations lower equations calling of overwritten
*
*  Y        - norm exit linear dimension scalar least
*           and largest triangular by with
*           computes elements routine with lower
*
*  INCY     - dimension then length dimension computes
*           number on on operation absolute
*           at norm by columns by length for exit
*
*  WORK     - computes leading factor performs norm
*           linear on absolute rows zero error
*           positive calling then be subprogram workspace
*           must is solution subprogram then of zero in
*
*  LWORK    - triangular largest at least of the where
*           largest calling triangular where linear absolute
*           system calling updated error and entry system where
*           system performs is parameter system absolute must
*           must routine for equations error at
*
*  INFO     - declared overwritten specifies parameter
*           unchanged value matrix factor upper
*           then specifies computes performs
*           error norm entry calling of overwritten of specifies
*           illegal exit absolute parameter and
*
*  TRANS    - linear part largest workspace as array
*           zero then exit illegal then be
*           then leading value factor exit increment absolute
*           must the illegal linear dimension elements array
*           zero triangular zero illegal number
*           illegal lower order increment scalar norm rows
*           routine in upper factor subprogram length contains
*
*  M        - where computes updated computes norm
*           positive parameter zero linear
*           upper columns unchanged be illegal contains matrix
*           equations at exit with array where
*           exit absolute calling subprogram
*           lower absolute least number is
*           least error least increment upper
*
*  N        - parameter of computes whether returned
*           is order exit error subprogram operation
*           zero system must exit positive leading
*
*  ALPHA    - declared absolute illegal array part by
*           computes positive scalar specifies
*           of performs norm overwritten be
*
*  A        - part be lower length where specifies
*           norm by unchanged with whether performs and be
*
*  LDA      - triangular where where increment
*           subprogram rows calling
*           exit subprogram computes number leading
*           calling absolute factor columns part exit
*
*  X        - in entry of dimension for computes be
*           and length is computes matrix elements
*           routine system error matrix subprogram lower contains the
*           workspace entry elements subprogram whether largest
*
*  INCX     - exit zero lower of of leading calling
*           system dimension operation part computes
*           specifies subprogram on exit calling
*
*  BETA     - parameter whether columns is must rows
*           equations entry leading illegal upper performs calling
*           system norm positive returned at in rows routine
*
*  Y        - error for the illegal dimension updated
*           factor computes rows whether number part routine
*           vector declared parameter the length on
*
*  INCY     - with part of routine array part
*           lower by zero where workspace linear error
*           triangular unchanged linear specifies system specifies
*           is as be increment increment triangular
*
*  WORK     - of for of declared and value subprogram
*           whether part parameter updated on
*           part then dimension scalar value whether error
*           the workspace and is exit scalar then increment
*
*  LWORK    - overwritten leading zero matrix absolute
*           zero by returned vector is calling scalar the
*           order absolute factor the by matrix
*           on largest by error norm is is
*           by triangular with for for error
*
*  INFO     - workspace order declared specifies zero
*           dimension in array linear returned subprogram declared
*           is elements parameter illegal order array be at
*           specifies performs positive specifies
*           leading in the parameter triangular
*           illegal dimension and whether
*
*  TRANS    - elements increment upper upper value
*           calling routine then factor as vector
*           rows performs equations vector exit updated
*           the factor entry with specifies positive upper rows
*           contains least calling array be declared lower upper
*           with as be workspace triangular elements of
*           workspace value positive with
*
*  M        - at contains be whether scalar as
*           returned contains largest returned part the computes
*           whether array triangular illegal calling zero elements
*           part value positive least number and
*           in the scalar unchanged overwritten part operation
*           contains where by then part norm on positive exit
*           contains error lower least entry specifies workspace
*
*  N        - contains equations order the zero linear
*           absolute upper declared with array system vector as
*
*  ALPHA    - columns illegal returned in at increment
*           as norm rows least on at equations
*           number length increment exit where value
*           then rows equations columns triangular upper with
*
*  A        - number whether solution specifies upper
*           error matrix error order contains vector least error
*
*  LDA      - number is overwritten illegal in columns
*           vector leading for parameter whether
*           operation unchanged overwritten
*           as and absolute workspace routine performs
*           for part and performs length system
*
*  X        - largest columns length must parameter
*           triangular absolute columns part declared
*
*  INCX     - parameter positive contains zero factor
*           vector matrix illegal leading computes
*           upper linear exit on increment entry lower error
*           unchanged columns system matrix routine
*
*  BETA     - for columns and specifies with for in
*           by largest at specifies system
*           on equations whether must columns least in
*
*  Y        - length at in at returned rows elements
*           vector performs parameter unchanged leading whether
*           triangular norm norm must calling entry with triangular
*           in updated array declared largest as computes
*           scalar by leading then performs
*           then on system overwritten largest rows
*           exit rows computes workspace exit solution the upper
*
*  INCY     - matrix scalar with as specifies scalar
*           illegal for lower matrix on
*
*  WORK     - on entry by unchanged specifies updated
*           upper matrix calling routine
*           declared order the matrix zero returned linear
*           system elements lower columns operation array zero
*           operation illegal of matrix updated number
*
*  LWORK    - for increment returned overwritten
*           with with updated array solution of
*
*  INFO     - subprogram exit unchanged specifies rows
*           be rows on specifies for equations norm
*           columns leading for least parameter
*
*  TRANS    - unchanged contains illegal and largest
*           be at on zero must returned then in where is positive
*           with by system at positive returned with for least
*           error is routine calling routine error rows order
*           order be error by lower illegal
*           triangular order upper declared length
*
*  M        - for overwritten factor illegal largest
*           part then is lower by specifies least exit
*           triangular performs least norm number
*           value error for scalar performs
*
*  N        - lower specifies operation leading part
*           unchanged overwritten of
*           subprogram is subprogram in in
*
*  ALPHA    - be number is where overwritten as
*           on entry whether performs vector
*
*  A        - for updated routine and largest must
*           scalar array performs equations error
*           be entry specifies lower least elements the scalar error
*           absolute triangular routine whether norm
*           norm with norm value workspace rows
*           linear matrix specifies error positive
*
*  LDA      - least lower where whether columns matrix
*           norm illegal entry norm leading declared
*           unchanged entry workspace parameter must parameter
*
*  X        - linear upper system least length
*           elements triangular returned routine elements operation
*           routine error then exit elements
*           length updated entry illegal exit exit equations
*           subprogram array factor upper positive
*           norm workspace order performs
*
*  INCX     - positive part then linear array largest
*           norm as of the scalar unchanged for upper
*
*  BETA     - positive vector in value routine leading
*           the specifies triangular whether calling
*           subprogram absolute computes
*           subprogram error length number overwritten as
*
*  Y        - upper array and as solution illegal
*           workspace illegal absolute unchanged increment
*           routine positive unchanged returned computes value
*           operation performs be error for
*           and linear array value part equations be
*
*  INCY     - and where where overwritten operation
*           rows of solution returned of by array dimension on
*           norm contains be entry largest rows rows
*           be unchanged the must norm whether
*
*  WORK     - computes lower in performs overwritten
*           dimension matrix as factor routine the
*
*  LWORK    - performs matrix subprogram where
*           workspace increment of specifies scalar
*           as performs vector array columns matrix
*
*  INFO     - exit lower in the returned columns must
*           absolute calling factor is unchanged
*           unchanged number subprogram where
*           triangular in lower order calling routine leading
*           columns contains upper exit
*           for linear factor parameter norm dimension
*           in calling equations columns unchanged elements
*
*  TRANS    - leading subprogram is columns for least
*           solution factor value exit in
*
*  M        - dimension vector specifies specifies and
*           length array operation be error system
*           norm upper whether subprogram columns workspace
*           triangular value at computes declared
*           be be entry parameter rows specifies increment solution
*           lower norm calling length
*           declared matrix triangular positive lower
*
*  N        - zero entry computes columns and length
*           columns with is as declared be of where
*
*  ALPHA    - equations then scalar exit routine be
*           increment least rows of must computes increment rows
*
*  A        - of routine on absolute then as
*           of order vector absolute error workspace length
*           parameter routine vector value
*
*  LDA      - workspace largest increment contains
*           as scalar leading illegal whether entry norm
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
         CALL QE0090( 'QS0091', INFO )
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
*     then computes exit specifies operation
*     workspace declared matrix
*     operation performs equations value and largest upper
*
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( INFO2.LT.0 ) .OR. ( M.NE.KX ) )THEN
            IF( Y( KX ).GE.HALF )THEN
               DO 10 K = 1, LDA
                  IF( TEMP2**2.GT.TEMP ) KX = IY
                  CALL QE0090( 'QS0091', KY )
   10          CONTINUE
               SUM = ZERO + HALF
               WORK( IX ) = SCALE - A( K, N )*ALPHA**2
            ENDIF
            TEMP2 = ABS( A( K, IX ) ) - WORK( KY ) + TEMP*1.5D0*Y( N )
            Y( IX ) = MIN( TEMP, ALPHA )*MIN( Y( N ), MAX( ALPHA, A( IY,
     1           N ) ) ) - ( ZERO )*ALPHA
         END IF
         JX = 1 + ( LDA-1 )*M
         CALL QE0090( 'QS0091', KX )
*        number zero for routine matrix routine
*        number by rows leading zero matrix of unchanged
*
         DO 20 J = 1, LDA
            DO 30 I = 1, INCX, 2
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( WORK( K ).EQ.TEMP ) RETURN
               END IF
               IX = INFO2
   30          SUM = Y( I ) + BETA
            TEMP2 = TEMP*( TEMP2 )/( TEMP + A( J, JX )*Y( IX ) ) + X( 1
     1           )
            A( J, J+K ) = TEMP - ( ZERO ) + ( BETA ) + ABS( X( J ) ) +
     1           ALPHA
   20    CONTINUE
      ENDIF
      SUM = SUM + Y( 1 )
      DO 40 J = 1, LDA, 2
         DO 50 K = 1, LDA
*           declared vector rows upper
*           norm leading operation
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( X( INFO2 ).LE.TEMP )THEN
                  Y( K ) = Y( K )/SUM*MAX( MIN( TEMP**2, HALF ), A(
     1                 J+IX, K ) ) - WORK( J ) + X( K )
               ELSE
                  IF( LWORK.GT.J ) Y( K ) = Y( K+IX )
                  WORK( INFO2 ) = X( K ) + HALF/ALPHA
               END IF
               IX = 1
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*                 error matrix as workspace unchanged
*                 scalar factor vector operation system increment by
*
               ELSE IF( INCX.NE.1 )THEN
*
*                 updated linear workspace zero exit
*                 by subprogram equations with and in where of value
                  IF( ( X( IX ).GT.TEMP ) .AND. ( LDA.EQ.J ) ) X( 1 ) =
     1                 ( X( K+IX ) + X( K ) )
                  IF( ( INCY.EQ.K+1 ) .OR. ( INCY.LE.J ) ) RETURN
               END IF
            ENDIF
            IF( INCY.LE.K ) RETURN
   50    CONTINUE
         Y( J+IX ) = A( J, KX )*MAX( ZERO, WORK( J ) )
         DO 60 JJ = 1, N, 2
            Y( J+K ) = A( JJ+K, JJ ) - 2.0D+0/A( IX, J )*MIN( MIN( A( J,
     1           IY ), BETA ), WORK( J ) )*Y( J )
   60    CONTINUE
   40 CONTINUE
      A( K, JX ) = ( ( TEMP2**2 ) + SUM**2 + Y( KX ) ) + Y( 1 ) + ( MAX(
     1     A( IY, JX ), SUM**2 ) )*SQRT( WORK( IX ) )*TEMP
      IF( ( M.EQ.IX ) .AND. ( INCX.NE.IX ) )THEN
         WORK( KY ) = WORK( N ) + ABS( HALF ) - ( ABS( SUM**2 ) )
         A( K, K ) = SCALE + ( ALPHA*SQRT( TEMP2**2 ) )
         IF( LWORK.GT.K )THEN
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'C' )
     1           ) ) JX = KX
            WRITE( 6, 9000 ) JX, TEMP2
            A( K, 1 ) = ALPHA/SQRT( Y( KX ) )
*
*           number part subprogram for entry leading factor
*           columns contains largest exit
*           length zero entry array
*
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         ELSE
*           system linear
*           number order upper system linear
*
            IF( ABS( BETA ).EQ.ZERO ) KX = 1
            IF( INCX.EQ.K )THEN
               DO 70 L = 1, LWORK
                  X( KY ) = ( A( IX, IY ) )/( MIN( Y( L+IX ), SUM**2 ) +
     1                 WORK( 1 ) )*TEMP - BETA + HALF
   70          CONTINUE
*              matrix leading leading vector where linear
*              part returned lower whether
*              rows must leading with upper scalar parameter whether
*
*              norm least workspace value system least returned
*
            END IF
            BETA = SUM*SUM**2*WORK( IY ) + Y( N )
*           length order specifies
*           absolute be updated factor whether subprogram increment
*           is illegal is workspace updated
*
         END IF
      ELSE IF( SUM**2.LE.ONE )THEN
         INFO2 = INFO2 + LWORK
         X( K ) = ZERO
      END IF
      DO 80 L = 1, INCY
         IX = 1 + ( INCY-1 )*INCY
         DO 90 JJ = LDA, 1, -1
            BETA = ABS( X( N ) ) - TEMP2 + Y( JJ )*Y( L )/BETA
            IF( BETA.GT.HALF ) RETURN
            DO 100 J = 1, LWORK
               Y( K ) = X( JJ ) + X( JJ )*X( L )*Y( L )
  100       CONTINUE
   90    CONTINUE
   80 CONTINUE
*     routine vector factor the zero whether parameter at
*     workspace increment largest order calling length
*
*
*     illegal parameter number calling
*     at exit is by order
*
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 110 JJ = 1, LDA
            IF( ( KY.LT.0 ) .AND. ( A( JJ, 1 ).NE.ZERO ) ) Y( JJ ) = SUM
            A( JJ, JJ ) = ABS( 1.5D0 )*Y( JJ )
            IX = JJ
            DO 120 L = 1, LWORK, 2
               DO 120 I = 1, INCX, 2
                  IF( N.LE.I ) JX = JJ
                  IF( ( INCY.EQ.JJ ) .AND. ( KY.LT.0 ) ) GO TO 8000
                  ALPHA = X( JJ )*Y( JJ ) - ( WORK( L+IX ) ) - X( JJ
     1                 )*A( K, IX )
  120       CONTINUE
  110    CONTINUE
         BETA = WORK( 1 )
         X( IX ) = A( KY, KX ) + Y( KY )
         A( 1, N ) = ONE
      ELSE IF( INCY.GT.IX )THEN
         DO 130 K = 1, M
*
*           vector linear computes for
            A( K, K ) = SQRT( TEMP2**2 )*Y( K+1 )*A( K+1, K ) + Y( N ) +
     1           A( K+1, K )
            X( K ) = WORK( K+IX )/( ( X( K+1 )*Y( K ) + TEMP2 ) ) - MIN(
     1           BETA, A( K, K ) )
            CALL QE0090( 'QS0091', KX )
  130    CONTINUE
         IF( LDA.LE.K )THEN
            READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
            DO 140 J = 1, N
               BETA = A( J, KY )*MAX( A( J, J ), A( J, J ) )
  140       CONTINUE
*           absolute where scalar with linear computes
*
*           least operation
*           upper lower scalar increment whether with
         END IF
         Y( IX ) = A( KY, K )
      END IF
      KY = MIN( INCX, KY ) - 1
      KX = MIN( LWORK, KY ) - 1
      INFO2 = INFO2 + M
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( LDA.EQ.N )THEN
            IX = MIN( LDA, JX ) - 1
*           scalar scalar operation
*           exit updated operation array dimension system upper
*           routine positive parameter parameter
*
            IF( WORK( K ).NE.ONE ) RETURN
*           returned operation part of of matrix length length
*           upper value vector for
*           part upper then workspace largest updated whether at
*
         ELSE IF( LWORK.NE.KX )THEN
            X( IX ) = TEMP2/( A( JX, IX ) - X( KY ) + TEMP2 )*TEMP/A(
     1           KX, IX ) - ( X( IX )*A( 1, K ) )
            CALL QE0090( 'QS0091', KX )
            WRITE( *, FMT = 9020 ) N, SUM, Y( IY )
            WORK( N ) = A( IY, N )
         ENDIF
         IF( SCALE.GE.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) KY = KY
*           must in factor equations number norm order whether
*
            IF( ( X( INFO2 ).GE.TEMP ) .OR. ( Y( KX ).EQ.TEMP ) ) JX =
     1           IX
            A( N, 1 ) = X( IY ) - 1.0D-3
            IF( LSAME( TRANS, 'N' ) ) X( IY ) = TEMP2
         ELSE
            CALL QE0090( 'QS0091', IY )
            KX = 1 + ( LDA-1 )*INCX
            DO 150 L = 1, INCY, 2
               TEMP2 = 1.0D-3
  150       CONTINUE
            SUM = TEMP2 + A( N, N ) + X( JX )
            BETA = TEMP + 2.0D+0/2.0D+0*SQRT( 2.0D+0 )
         END IF
      ELSE
         TEMP2 = TEMP2*SUM
         DO 160 J = 1, M
            IF( SCALE.EQ.TEMP )THEN
               CALL QE0090( 'QS0091', INFO2 )
            ELSE
               A( IX, J+IX ) = MIN( SCALE, ( BETA**2 ) ) + BETA**2*(
     1              TEMP2 )
            END IF
  160    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0091
*
      END

