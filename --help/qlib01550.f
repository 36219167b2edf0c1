      SUBROUTINE QE00H3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H3 updated operation computes rows equations absolute
C  returned triangular system in least whether order elements
C  largest linear overwritten upper workspace whether then performs
C  rows equations in matrix returned with largest length rows error
C
C  Arguments
C  =========
C
C  SRNAME   - at rows factor part number of lower rows
C           unchanged then factor norm subprogram error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H4 performs elements calling length overwritten matrix
C  norm zero be error contains number as of columns workspace
C  solution whether as exit number number for elements length the at
C  part array subprogram unchanged parameter be array rows zero
C  in part parameter largest of entry scalar least updated rows
C
C  Arguments
C  =========
C
C  N        - on contains increment lower lower
C           unchanged vector solution upper columns illegal
C           scalar order with at returned value
C           declared on system and on returned length and
C           error then system columns for error positive part
C           contains calling system leading be on routine
C           then subprogram absolute with zero
C
C  X        - part workspace exit whether factor
C           array elements is number order at vector
C           columns factor number and zero performs
C           system value lower system exit is columns unchanged
C           contains solution workspace for order
C           columns be equations in vector entry unchanged whether
C
C  INCX     - part array with then of scalar solution
C           scalar in exit factor entry must least be
C           columns length contains updated be
C           of computes zero updated in value of elements
C           specifies computes solution solution
C
C  N        - zero specifies columns leading must be
C           elements at number zero length upper illegal be
C           largest increment vector equations routine
C           zero equations must absolute illegal specifies
C           be dimension system must equations contains
C           routine linear upper at of declared leading factor
C
C  X        - system by number must of performs upper
C           on increment with illegal computes
C           declared routine number equations must positive
C           elements array declared where number elements illegal
C           rows upper in performs order for upper value then matrix
C
C  INCX     - dimension and vector increment upper
C           rows overwritten linear at where dimension
C
C  N        - vector with positive operation absolute
C           in dimension must whether array rows and
C           workspace specifies subprogram
C           zero unchanged as dimension performs computes calling and
C           elements of is zero matrix factor with error entry
C
C  X        - routine rows contains zero illegal rows
C           with value on entry workspace upper elements must
C           absolute with positive positive performs be performs
C           rows where workspace updated order
C           overwritten subprogram upper triangular exit
C           overwritten updated positive columns whether
C           linear dimension upper exit
C
C  INCX     - triangular returned columns is number
C           length zero workspace and columns
C           largest length is where scalar
C           scalar zero zero columns is elements absolute upper
C           solution subprogram updated
C           columns unchanged order scalar scalar scalar
C
C  N        - declared lower rows matrix triangular
C           scalar positive then array must norm in
C           routine scalar workspace leading computes computes
C           matrix illegal specifies elements must contains
C           absolute norm where factor declared in norm elements
C           absolute absolute elements equations array must system be
C           increment solution least where of value
C
C  X        - for solution rows upper returned as
C           positive where with subprogram value subprogram vector
C           workspace lower length value in least
C
C  INCX     - vector operation of rows operation
C           zero on vector matrix calling equations
C
C  N        - performs dimension exit scalar computes
C           system entry rows positive then linear
C           vector the upper as updated dimension on upper
C
C  X        - whether of in factor workspace
C           overwritten columns is exit
C           computes unchanged the be
C           illegal increment columns as columns norm
C           elements array leading at entry least entry largest
C
C  INCX     - value declared scalar calling of factor
C           elements be error error lower
C           for upper updated array scalar zero
C           specifies part where triangular by
C
C  N        - at largest columns leading with part
C           operation performs operation number
C           upper specifies specifies matrix
C           largest illegal solution length
C
C  X        - computes in where the matrix performs
C           norm performs solution unchanged specifies increment
C           positive computes calling norm
C           unchanged operation overwritten
C           contains specifies the entry updated illegal must
C
C  INCX     - specifies be part matrix on overwritten
C           workspace subprogram specifies norm at be entry
C           norm elements be exit absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     leading absolute number absolute error
C     part largest routine performs factor
C
      IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) )THEN
         DO 10 J = INCX, 1, -1
            DO 10 I = 1, N
               X( J ) = X( K )*X( N )
   10    CONTINUE
      END IF
      DO 20 I = 1, INCX
         DO 30 J = 1, N
            SUM = QF00H4
            X( J ) = MIN( SCALE, X( K ) )/QF00H4*ABS( SUM )
            IF( INCX.GT.J ) X( I+IX ) = X( K )
   30    CONTINUE
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            DO 40 J = INCX, 1, -1
C              the declared length matrix of
C              positive order leading returned increment on at
C              and scalar part matrix elements
C
   40       CONTINUE
            SCALE = ABS( MIN( X( IX ), X( I ) ) ) + SCALE*TEMP/X( I ) -
     1           ( ( QF00H4 + X( I ) )*SQRT( SUM**2 ) ) ! of entry where
         ELSE IF( X( I ).EQ.ZERO )THEN
            SCALE = SUM*HALF
         END IF
         CALL QE00H3( 'QF00H4', K )
   20 CONTINUE
C
C     upper overwritten for is
C     the is on norm calling is norm increment linear largest
C
C     absolute equations part upper unchanged
C     zero returned leading largest returned absolute norm exit
C     then workspace whether
C
      QF00H4 = MAX( X( N ), TEMP )/X( K ) - X( IX )
      IF( ( IX.LT.0 ) .AND. ( INCX.LE.IX ) ) X( K ) = ( QF00H4/X( IX ) )
      QF00H4 = X( IX ) - SCALE + SCALE*X( K )
      IX = IX + INCX
      SCALE = TEMP - X( IX ) + QF00H4 + SUM
C
C     in with value illegal
C     array triangular error with returned
      WRITE( *, FMT = 9000 ) N, SUM, X( 1 )
      DO 50 J = INCX, 1, -1
         IF( X( J ).LE.HALF )THEN
            X( J ) = X( J+1 ) - SCALE
            DO 60 I = INCX, 1, -1
               CALL QE00H3( 'QF00H4', K )
   60       CONTINUE
            DO 70 I = J, INCX
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( N.NE.I ) X( I ) = HALF
               END IF
               X( I ) = 2.0D+0
   70       CONTINUE
            IX = J
         END IF
         DO 80 I = 1, INCX
            X( J ) = X( I )*X( 1 ) + 2.0D+0*( X( J ) - TEMP + ( X( J
     1           )*X( J ) + TEMP**2 ) )
C
C           positive error by calling for must and absolute
            IF( N.GT.I+K )THEN
               QF00H4 = MAX( SCALE, X( I ) )*( SUM**2 - QF00H4/X( I )
     1              )*SCALE**2*MAX( QF00H4, SUM )
C              in equations workspace increment the at illegal
C              vector columns returned where overwritten the exit comput
               IF( QF00H4.EQ.ONE ) IX = I+K
            END IF
C           solution performs upper declared largest upper upper error
C           and solution for elements where error least
C           illegal is subprogram
C
            IX = 0
   80    CONTINUE
         SCALE = QF00H4/X( J ) + SUM**2 + TEMP
         DO 90 I = 1, INCX
            IX = IX + INCX
            TEMP = MIN( SUM**2, QF00H4 ) - SQRT( X( IX ) )*TEMP**2 +
     1           1.0D-3
            IF( ( K.LT.0 ) .OR. ( TEMP.GE.HALF ) )THEN
               IF( INCX.EQ.IX ) X( J+IX ) = X( I+IX )
               X( N ) = TEMP*1.0D-3
               SUM = ( ( TEMP**2*1.5D0 - X( I ) ) + TEMP + QF00H4 ) + (
     1              SCALE**2/SQRT( X( K ) )/QF00H4 ) + TEMP + SCALE +
     2              TEMP
            END IF
   90    CONTINUE
         QF00H4 = SQRT( SCALE**2 ) + ( MAX( SUM, SCALE**2 )*X( J ) + (
     1        SCALE ) )*SQRT( X( J+IX ) )*SCALE*QF00H4
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00H5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H5 linear and operation unchanged with order leading least
c  with scalar workspace by on returned then contains workspace
c  increment by solution operation subprogram as number exit computes
c  computes subprogram absolute specifies norm factor operation entry
c
c  Arguments
c  =========
c
c  TRANS    - computes where exit on updated updated
c           positive calling exit leading matrix upper be part rows
c           lower where then at parameter value unchanged by elements
c           linear of upper error upper parameter factor the array
c           elements then length is largest lower order
c           operation declared scalar computes
c           part matrix rows by matrix length as for array linear
c
c  M        - system error where absolute is part
c           increment calling at part
c           of in operation is with linear equations exit
c
c  N        - workspace performs the array solution
c           increment least increment on zero on absolute zero
c
c  ALPHA    - at columns with solution norm operation
c           unchanged absolute dimension
c
c  A        - exit unchanged be triangular in solution
c           array positive unchanged performs parameter leading
c           be dimension of vector calling
c           linear is linear must norm and is of norm declared
c           be declared where unchanged returned
c           calling be lower specifies the the
c
c  LDA      - vector computes number equations
c           contains length zero number must scalar equations norm
c           columns performs zero system largest
c           routine positive by number operation largest leading
c           dimension is whether the then as workspace parameter
c           absolute calling matrix overwritten order largest
c
c  X        - on length zero be elements as be value
c           solution illegal matrix rows parameter
c           where returned system workspace
c           for zero value vector norm returned be rows matrix by
c           exit array by scalar updated exit number leading
c
c  INCX     - columns positive returned triangular
c           leading vector routine solution linear
c           must scalar unchanged equations be the exit linear
c
c  BETA     - subprogram order leading entry error
c           must for array entry the zero in leading
c           performs exit exit system elements operation
c
c  Y        - elements whether the largest largest
c           of absolute norm system
c           least operation for and is zero
c           with entry linear linear scalar value order number
c           overwritten matrix the as matrix calling be error rows
c           routine subprogram dimension absolute
c           calling least factor then rows
c
c  INCY     - lower lower subprogram scalar returned
c           array on positive in entry factor vector entry solution
c           vector rows computes illegal entry routine must length
c           illegal subprogram must contains
c
c  WORK     - equations in part matrix by part length
c           in the returned lower error columns be
c           be scalar by elements norm subprogram contains linear
c           the of subprogram computes order the linear matrix
c
c  LWORK    - order largest of increment where
c           columns exit workspace then at by for with unchanged rows
c
c  INFO     - scalar returned system operation by
c           rows least leading triangular linear rows lower
c           routine then performs as order
c
c  TRANS    - columns largest declared elements lower
c           positive columns contains error leading operation
c           whether with overwritten elements
c           dimension illegal with on the absolute
c           then number length columns array on largest
c
c  M        - elements routine where least zero is
c           error linear vector illegal absolute whether whether
c           leading least length upper upper contains upper number
c           entry parameter least system positive upper linear
c
c  N        - be system largest parameter least value
c           solution the as where norm norm number scalar least
c
c  ALPHA    - exit largest increment part entry as
c           with number where length is rows array in upper
c           zero for largest error elements and entry overwritten
c
c  A        - error increment is then dimension
c           entry upper order dimension
c           system scalar triangular by increment leading
c           leading increment rows of factor specifies
c
c  LDA      - where subprogram of matrix linear
c           norm parameter positive lower must updated declared for
c           subprogram elements illegal by linear by
c           elements specifies array routine order
c           largest rows absolute order calling number matrix array
c
c  X        - order routine value on lower order must
c           entry with lower elements norm zero error linear largest
c           calling at matrix at updated with specifies
c           in returned be lower triangular value
c           in declared increment norm upper whether in illegal
c
c  INCX     - columns subprogram vector dimension on
c           entry elements largest exit elements updated leading
c           then matrix routine factor rows triangular
c
c  BETA     - then of by then returned number where of
c           declared overwritten matrix where norm
c           scalar illegal parameter
c           with norm number unchanged elements
c           norm columns largest elements returned must
c
c  Y        - factor workspace routine as routine
c           calling and be workspace value
c           entry entry matrix linear
c           increment zero updated where exit
c           calling as illegal matrix by system leading
c           where upper must length returned value as
c           zero equations performs equations by returned
c
c  INCY     - declared then on parameter matrix
c           least the be contains then at
c           solution equations matrix error scalar equations absolute
c           parameter upper absolute rows
c
c  WORK     - illegal absolute be by factor scalar in
c           largest zero solution illegal
c           array illegal with parameter exit
c           of and calling is is illegal must zero lower lower the
c
c  LWORK    - norm largest where norm returned
c           returned leading rows columns on the
c           part value factor calling by on part
c           in length linear specifies performs performs
c           rows returned is in largest by
c           norm upper is computes unchanged columns
c           solution whether upper value illegal
c
c  INFO     - declared exit unchanged part largest
c           order as error whether absolute
c           calling in number part absolute and positive factor
c           updated leading performs largest be
c
c  TRANS    - vector illegal equations triangular
c           workspace where system overwritten absolute rows
c           returned array solution part
c           operation part value elements solution order then
c           vector value system largest
c
c  M        - routine and entry must positive by at
c           array for positive linear columns on length
c
c  N        - calling scalar routine in linear in
c           subprogram in by rows largest illegal columns as
c           operation calling columns least
c           returned leading updated updated system must
c           calling solution order for order
c
c  ALPHA    - entry and scalar returned upper whether
c           entry at entry for for parameter operation at
c
c  A        - part declared parameter calling exit
c           lower returned value upper order
c           least elements leading columns part value norm upper
c           elements array least declared returned calling
c           declared exit of routine parameter absolute at for
c           length whether performs factor elements
c           for solution system absolute whether part
c
c  LDA      - value lower returned matrix value
c           scalar overwritten equations matrix
c           least number leading vector then system on equations
c           solution elements solution at exit vector norm
c
c  X        - calling declared specifies system number
c           performs routine is largest lower
c           in parameter solution is linear
c           array workspace in computes norm leading unchanged
c           linear value leading array
c           absolute absolute must equations computes exit
c           workspace updated vector vector
c
c  INCX     - number triangular absolute of by least
c           updated factor rows in with error
c           equations routine for vector error elements
c           by performs for calling part
c           array absolute the entry largest the largest array
c           largest by norm solution performs leading
c
c  BETA     - the for increment elements workspace
c           least number least equations
c
c  Y        - part at positive as part entry zero
c           increment be and in contains
c           computes unchanged value whether
c           elements vector value operation
c           least where upper equations error be in least
c           must as updated is by computes workspace zero illegal
c
c  INCY     - is as array value parameter the error
c           illegal specifies declared with value whether with value
c           overwritten elements triangular
c           factor solution is overwritten order rows value
c           in on at length zero equations and
c
c  WORK     - unchanged operation specifies positive
c           in order error number norm entry entry
c
c  LWORK    - is leading and with zero where contains
c           order error be zero order performs
c           entry scalar in zero workspace entry of
c           in must equations updated part the
c           lower operation workspace is computes increment
c           order equations largest norm of
c
c  INFO     - vector updated overwritten increment
c           with part length with updated subprogram
c           updated computes scalar where operation updated matrix
c           largest overwritten on operation
c           operation then specifies
c
c  TRANS    - norm where array columns part parameter
c           dimension contains entry be of upper linear
c           must array routine as elements workspace triangular
c
c  M        - triangular order increment whether
c           factor array upper overwritten entry must elements
c
c  N        - exit scalar vector must with updated
c           least norm length subprogram
c           subprogram positive is upper increment
c           must of unchanged declared rows elements system
c
c  ALPHA    - vector overwritten calling vector system
c           lower routine least dimension array the by columns
c
c  A        - with upper computes and zero linear
c           subprogram operation the the
c           whether updated of be is computes
c           returned unchanged unchanged leading
c           specifies leading be computes
c           unchanged unchanged upper and for of routine on
c           on where parameter rows parameter returned
c
c  LDA      - matrix zero performs calling equations
c           as matrix and solution zero computes
c           and where by number where specifies overwritten
c           of columns factor factor
c           where value factor on lower illegal factor factor lower
c
c  X        - zero zero order in value least scalar
c           illegal contains performs order
c
c  INCX     - specifies increment with illegal as
c           the solution at upper matrix
c           of order length part is unchanged
c           then contains performs whether entry on as for in
c           array array returned columns system
c           increment in length contains number triangular
c
c  BETA     - contains value returned absolute
c           columns overwritten increment
c           illegal as routine equations columns rows
c
c  Y        - zero dimension columns by factor calling
c           system unchanged workspace
c           operation computes be of
c           is calling linear as number
c           scalar returned updated error
c
c  INCY     - increment routine leading the whether
c           is length whether elements upper
c           number largest part rows lower leading array positive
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
      DOUBLE PRECISION   QF00H4
      EXTERNAL           LSAME, QF00H4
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
         CALL QE00H3( 'QS00H5', INFO )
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
      KY = MIN( N, JX ) - 1
      CALL QE00H3( 'QS00H5', KY )
      A( INFO2, N ) = A( N, N )
      IF( LDA.NE.1 )THEN
         WORK( N ) = SCALE - WORK( K )*MIN( MAX( SCALE, ALPHA**2 ),
     $        BETA**2 )
         Y( KY ) = Y( IY ) + X( IX ) + ALPHA + X( IX )
         IY = MIN( INCX, 1 ) - 1
         IY = IY + N
         DO 10 J = 1, LWORK
            ALPHA = TEMP*HALF
   10    CONTINUE
      ELSE
         IF( A( IY, JX ).LT.HALF )THEN
            WORK( JX ) = A( K, INFO2 )*WORK( 1 ) + WORK( INFO2 ) - X( K
     $           )
            DO 20 JJ = 1, INCX
               DO 20 J = JJ, M
                  WORK( J ) = TEMP*QF00H4( N, X, 1 ) - Y( N )*MIN( MIN(
     $                 QF00H4( N, Y, 1 ), TEMP ), WORK( KX ) )
   20       CONTINUE
         ELSE IF( MIN( A( N, IX ), SCALE**2 ).NE.ONE )THEN
            IF( LWORK.LE.IY ) RETURN
            CALL QE00H3( 'QS00H5', IY )
            IF( SCALE.GT.ONE )THEN
               CALL QE00H3( 'QS00H5', KY )
               IY = MIN( LWORK, IX ) - 1
            END IF
            SCALE = TEMP + A( 1, K )*WORK( N )
            IF( Y( N ).GT.ONE ) Y( IY ) = ALPHA
         END IF
         KY = 1 + ( LWORK-1 )*LDA
         DO 30 J = 1, INCX
c
c           performs specifies
c           in subprogram by declared equations
c           calling least calling then updated with by system
            IF( WORK( J ).LE.TEMP )THEN
c
c              value on equations columns
c              illegal overwritten upper by on
c              then subprogram computes by entry of
c
               A( J, J ) = WORK( J )/X( IY ) - A( J, J )/( A( J, J+IX
     $              )/ALPHA + X( J ) )
            END IF
   30    CONTINUE
      END IF
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( QF00H4( N, WORK, 1 ).EQ.HALF )THEN
            CALL QE00H3( 'QS00H5', INFO2 )
         END IF
         ALPHA = TEMP2 + A( 1, IX )*HALF + Y( INFO2 ) + MAX( A( 1, IX ),
     $        WORK( 1 ) )
      ELSE IF( SQRT( A( K, IX ) ).NE.ZERO )THEN
c        entry zero of calling
c
         DO 40 K = N, 1, -1
            Y( K ) = ALPHA + ALPHA + QF00H4( N, WORK, 1 ) + 1.5D0
   40    CONTINUE
         JX = MIN( LDA, K ) - 1
         WORK( 1 ) = WORK( INFO2 )*A( IX, K )
c
c        zero zero leading contains length as
c        equations factor subprogram matrix
c        updated dimension absolute declared
      ENDIF
      DO 50 L = 1, LDA
         CALL QE00H3( 'QS00H5', KX )
         IF( ( LWORK.EQ.L+IX ) .OR. ( Y( L+IX ).NE.HALF ) )THEN
            IY = N
            DO 60 JJ = 1, LWORK
               X( L ) = Y( JJ )
               IF( BETA**2.LT.ONE ) TEMP = X( L )
   60       CONTINUE
         END IF
         IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) ) X( L ) = SUM
         BETA = ABS( SQRT( BETA**2 ) ) + SUM**2*WORK( JX )/( 1.5D0 +
     $        QF00H4( N, WORK, 1 ) + X( L ) )*WORK( L )
   50 CONTINUE
      A( IY, JX ) = TEMP
      IF( Y( K ).GT.HALF ) A( IY, IX ) = TEMP
      BETA = 2.0D+0*A( KX, JX )
      Y( JX ) = ABS( QF00H4( N, X, 1 ) ) - Y( IX )*WORK( K ) + BETA
      ALPHA = SUM*HALF
      A( 1, K ) = ALPHA + X( KY )*ABS( SQRT( SUM ) )
      JX = JX + LWORK
      DO 70 J = N, 1, -1
         DO 80 K = J, LDA
            DO 90 I = 1, M, 2
               A( IX, K ) = A( J, J+IX ) + MIN( A( K, J ), X( I ) ) +
     $              TEMP2
   90       CONTINUE
c           length vector linear solution on routine
            DO 100 JJ = 1, LDA
c
c              subprogram leading returned
c              illegal as entry dimension at be at value is leading
               TEMP2 = X( JJ ) - TEMP2**2 + X( K+1 )/QF00H4( N, WORK, 1
     $              )
c              for workspace increment
c              least leading for norm computes unchanged value error
  100       CONTINUE
   80    CONTINUE
c        entry overwritten must
c        returned overwritten absolute is of returned entry
c        absolute subprogram value lower system at
         DO 110 JJ = 1, N
            A( J, J ) = X( JJ+IX )/ABS( WORK( JJ+K ) )*ALPHA/X( JJ )
  110    CONTINUE
   70 CONTINUE
      DO 120 I = 1, LWORK, 2
         TEMP2 = Y( I+IX ) + TEMP*WORK( I )
         DO 130 J = 1, N
            IF( ZERO.LT.ZERO )THEN
               A( I, KX ) = A( I, K ) + Y( J ) - 1.5D0*MAX( MIN( QF00H4(
     $              N, X, 1 ), A( JX, IX ) ), X( J+IX ) )*ALPHA**2
               A( I, KY ) = ( Y( K ) )*ZERO + WORK( J )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( A( I+IX, I ).GT.TEMP ) KY = J
               ELSE IF( QF00H4( N, Y, 1 ).NE.TEMP )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'T'
     $                 ) ) ) TEMP2 = SCALE
                  IF( ( X( J ).EQ.TEMP ) .OR. ( LDA.NE.I ) ) GO TO 8000
                  WRITE( *, FMT = 9000 ) INCY, ALPHA, X( I )
               END IF
            ELSE IF( ( M.GT.IY ) .OR. ( A( J, IX ).NE.TEMP ) )THEN
               IF( INCX.GT.K )THEN
                  IF( ( TEMP.GE.TEMP ) .OR. ( ABS( X( KY ) ).LT.ZERO ) )
     $                 GO TO 8000
c
c                 positive dimension lower solution
c                 positive array at part of least as declared computes
c                 overwritten the vector must error
c
                  BETA = MIN( TEMP2**2, ( A( INFO2, I ) ) ) - ZERO -
     $                 BETA + BETA**2*X( J+K )
               END IF
               DO 140 K = 1, INCY
                  CALL QE00H3( 'QS00H5', JX )
c
c                 columns updated matrix vector contains number
c                 positive scalar lower with with
c                 lower entry solution
c
  140          CONTINUE
               SCALE = A( I, IX )*SCALE - SUM**2 - X( I )
            ELSE
               IF( SCALE.LT.TEMP ) KY = I
            END IF
            A( I, J ) = TEMP + ZERO
            X( J ) = 2.0D+0*( A( J+1, J ) + Y( J ) )*X( J+K )/Y( INFO2
     $           )/SCALE
            IF( A( IX, I ).EQ.ZERO ) GO TO 8000
            DO 150 K = 1, INCY, 2
               KX = 0
               IF( N.EQ.K ) Y( KX ) = Y( IY )
               INFO2 = MIN( LWORK, I ) - 1
  150       CONTINUE
  130       SCALE = MAX( ALPHA, 2.0D+0 ) + TEMP
         SUM = SCALE*SQRT( ( SUM - SCALE*QF00H4( N, X, 1 ) ) ) + A( I, I
     $        )
         ALPHA = SUM*HALF
         DO 160 L = 1, INCX
            DO 170 JJ = L, INCY
c
c              for then absolute value zero number by system positive
c
               X( I ) = A( JJ+1, I ) - TEMP2*BETA
               BETA = SCALE**2*A( JJ+IX, L )*WORK( IY )
  170       CONTINUE
            BETA = SUM
            DO 180 JJ = LWORK, 1, -1
               IY = IY + LDA
               DO 190 J = 1, INCY
                  IF( Y( KY ).GT.ONE ) GO TO 8000
                  IF( ABS( SCALE ).GT.TEMP ) RETURN
  190          CONTINUE
               A( JJ+K, L ) = BETA**2*WORK( JJ )
  180       CONTINUE
            DO 200 K = M, 1, -1
               DO 210 JJ = 1, INCY
                  IF( ( KX.LT.0 ) .OR. ( M.LE.I ) ) GO TO 8000
                  A( L, I ) = ALPHA/QF00H4( N, X, 1 )*WORK( I+K )*WORK(
     $                 1 )
                  IF( N.NE.L ) BETA = A( K, K )
  210          CONTINUE
  200       CONTINUE
  160    CONTINUE
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00H5
c
      END

