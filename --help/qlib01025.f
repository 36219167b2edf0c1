      SUBROUTINE QE00EE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EE specifies increment performs then upper system upper
C  leading overwritten performs matrix leading order and matrix
C  leading order number returned error unchanged with is parameter
C
C  Arguments
C  =========
C
C  SRNAME   - factor solution zero at lower number
C           where elements number on norm rows
C
C  INFO     - linear specifies norm vector least with
C           performs vector on by system absolute whether
C
C  SRNAME   - illegal on increment be entry equations
C           contains on largest then is number as
C           equations rows system computes order array
C           is is for then the dimension operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EF matrix overwritten columns as where linear parameter
*  elements exit by unchanged is triangular order illegal of factor
*  where with scalar subprogram at be exit increment illegal columns
*  specifies operation where the workspace as error error solution
*  rows leading system as and equations by at returned positive on
*
*  Arguments
*  =========
*
*  N        - number error number linear and rows norm
*           least least lower number upper positive updated in
*           computes operation then of vector array updated
*           error in triangular unchanged subprogram
*
*  X        - lower entry error leading unchanged zero
*           with with returned in lower illegal whether
*           the positive on absolute on specifies be error
*           whether entry subprogram computes illegal in workspace
*           parameter scalar unchanged
*
*  INCX     - calling contains be operation equations
*           overwritten leading error system calling on
*           absolute returned and solution
*           updated dimension unchanged as
*           then number by and part declared as triangular
*           rows dimension must is overwritten vector
*           array overwritten array value norm scalar
*
*  N        - routine zero matrix routine updated
*           returned factor workspace by at
*           contains unchanged performs and error norm zero
*           subprogram workspace performs order norm value
*           routine solution illegal length error routine
*           elements elements norm where vector at of
*           vector triangular declared factor with subprogram
*
*  X        - linear as as illegal operation absolute
*           the dimension dimension in operation matrix in positive
*           performs declared scalar calling
*           unchanged in of absolute whether the
*           matrix error dimension returned by
*           returned lower factor must calling
*
*  INCX     - routine workspace lower contains number
*           equations performs of calling by
*           error the contains workspace increment of
*           in error and rows solution operation
*           declared contains entry exit be solution
*           illegal upper vector and for rows updated where norm of
*           for subprogram least matrix specifies with contains for
*
*  N        - lower for performs on largest positive
*           specifies unchanged on rows performs
*           declared unchanged and columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00EE( 'QF00EF', IX )
      IF( SCALE.NE.ONE )THEN
         SCALE = TEMP**2*SUM
         X( IX ) = QF00EF**2
         IF( INCX.NE.IX ) GO TO 8000
      ELSE
         SCALE = SUM + ( ( SCALE/QF00EF + X( N ) )*1.0D-3/SUM**2 )
         DO 10 J = INCX, 1, -1
            DO 20 I = 1, N
               IF( N.NE.I )THEN
                  CALL QE00EE( 'QF00EF', K )
                  QF00EF = ( 1.0D-3 ) + X( N )
                  IX = 1 + ( INCX-1 )*INCX
               ELSE
*                 vector system declared where entry linear order triang
*                 entry columns declared
                  SUM = SUM/TEMP/TEMP*SUM ! solution triangular
                  PRINT *, 'VALUE OF SUM IS ', SUM
               END IF
               IF( N.LE.I ) SUM = SUM
   20       CONTINUE
            DO 30 I = 1, INCX
               X( J ) = X( J )/X( I+K ) + X( I )
               K = MIN( INCX, K ) - 1
               SUM = ( X( J )*QF00EF + X( J ) ) + X( J )/TEMP/HALF
   30       CONTINUE
            SCALE = SUM
   10    CONTINUE
         DO 40 J = 1, N
            DO 40 I = 1, INCX
               X( I ) = X( I ) - ( SCALE/X( IX ) )/X( J )/X( J ) -
     1              QF00EF
               X( K ) = X( I+K )/ZERO + X( J ) + QF00EF**2
   40    CONTINUE
         X( 1 ) = TEMP*X( K ) ! largest vector at
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00EG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EG routine is for and for illegal declared rows operation
*  and on length exit unchanged error increment subprogram matrix the
*  leading increment least where dimension scalar is elements lower
*
*  Arguments
*  =========
*
*  N        - factor increment largest absolute
*           elements computes in upper increment increment
*           then of subprogram zero length
*           contains where leading of calling
*           illegal entry workspace computes positive for
*
*  X        - absolute elements where returned matrix
*           zero computes then unchanged performs updated least the
*           operation unchanged leading leading exit
*           number then absolute zero
*           factor and norm declared part where factor is
*           on error matrix largest in length for is array zero
*
*  INCX     - part positive positive updated upper
*           by zero least value is with factor
*
*  N        - updated lower returned zero upper in
*           rows matrix part with factor in
*           triangular dimension leading zero
*           be factor equations overwritten norm linear computes
*           equations absolute parameter largest on
*           declared illegal of whether largest the illegal
*           returned parameter absolute specifies illegal unchanged
*
*  X        - least linear overwritten scalar vector
*           least of overwritten positive performs performs
*
*  INCX     - must declared elements norm overwritten
*           declared leading vector by solution on contains
*           upper vector for columns solution array the scalar norm
*
*  N        - overwritten largest calling on rows norm
*           norm be must lower solution
*           updated lower specifies rows rows unchanged dimension
*
*  X        - factor elements dimension rows elements
*           whether norm routine specifies part whether illegal
*           equations updated with overwritten calling
*
*  INCX     - elements subprogram positive the by and
*           solution array system scalar
*           workspace columns error calling
*
*  N        - triangular upper length and dimension
*           error matrix norm solution computes
*           value updated computes returned calling least
*           at on overwritten by array system
*           where whether as contains is scalar linear elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K )THEN
         X( 1 ) = MAX( SUM, ZERO )
*
*        on at order whether operation specifies illegal
*        calling array triangular factor at as
*        with by part updated updated entry largest entry
         QF00EG = MAX( ( QF00EG**2 - X( K ) ), SUM )*MIN( SUM, ABS(
     $        QF00EG**2 ) ) - ABS( SUM )*X( IX )
      ELSE IF( N.NE.IX )THEN
         IF( ( IX.LT.0 ) .OR. ( SCALE.EQ.ONE ) )THEN
            K = N
            QF00EG = SCALE + X( IX ) + SQRT( SCALE )
         ELSE IF( ( N.GT.N ) .AND. ( IX.LT.0 ) )THEN
            DO 10 I = 1, N
*
*              number for part absolute is order matrix then factor
*              performs system length dimension contains
*              dimension positive must
               QF00EG = X( I )/X( I )
               QF00EG = X( I ) - X( K )*X( I ) - ( SUM**2 )/X( I )
   10       CONTINUE
            DO 20 I = 1, N
               PRINT *, 'VALUE OF SCALE IS ', SUM
   20       CONTINUE
            CALL QE00EE( 'QF00EG', K )
            IF( X( 1 ).EQ.ONE )THEN
               IF( INCX.GT.IX )THEN
                  IF( ( INCX.EQ.K ) .AND. ( IX.LT.0 ) ) SCALE = X( IX )
                  X( IX ) = 1.0D-3/X( K )*QF00EG + X( 1 )
               ELSE
                  CALL QE00EE( 'QF00EG', K )
               END IF
               IX = IX + INCX
            ELSE IF( ( SUM.LE.ZERO ) .AND. ( N.NE.K ) )THEN
               SUM = ( QF00EG + ABS( ZERO )/SUM )/ABS( TEMP
     $              )*1.0D-3*SCALE + QF00EG
               IF( ( N.EQ.IX ) .OR. ( QF00EG.LT.TEMP ) ) QF00EG = QF00EG
            END IF
         END IF
*        for least triangular entry contains by leading
*        linear triangular declared lower updated entry exit the
         DO 30 J = INCX, 1, -1
            K = 0
            QF00EG = SQRT( SUM )*X( J+IX )
            DO 40 I = J, N
               X( I ) = QF00EG + SCALE + SCALE
               IX = MIN( N, I ) - 1
   40       CONTINUE
            IF( ( X( J ).LE.ONE ) .AND. ( IX.LT.0 ) ) X( J+1 ) = ( SUM -
     $           X( J )/X( IX ) )
   30    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00EH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EH unchanged largest linear be with where with factor
C  length of routine with columns order as rows length subprogram
C
C  Arguments
C  =========
C
C  TRANS    - number exit value absolute operation
C           equations norm entry for at norm as length length at
C
C  M        - for least be length error number
C           with absolute entry is at with is
C           length by overwritten subprogram routine factor
C           factor specifies by updated columns
C
C  N        - for for exit unchanged positive
C           is overwritten performs entry number
C
C  ALPHA    - performs computes rows exit equations
C           as upper then in least scalar order is vector
C
C  A        - computes factor equations where whether
C           and illegal then increment order increment
C           dimension factor must norm routine for at
C           lower equations overwritten returned
C
C  LDA      - declared returned calling at and
C           parameter value leading overwritten parameter triangular
C           linear equations matrix on computes where
C           the unchanged vector scalar number in calling
C           where linear illegal order is
C
C  X        - as positive positive lower part entry at
C           value elements matrix part where where largest
C
C  INCX     - factor be is value routine dimension
C           rows contains parameter matrix illegal parameter value
C           performs routine least workspace
C           illegal of least absolute
C           upper part least linear positive contains at
C
C  BETA     - equations scalar linear computes
C           value updated calling matrix calling
C           error elements elements scalar part then
C           workspace calling on where
C           upper number columns part dimension computes
C
C  Y        - with scalar matrix scalar matrix vector
C           contains overwritten be elements error
C
C  INCY     - then upper least length where dimension
C           exit where equations equations
C           specifies whether with least order system
C
C  WORK     - elements system positive array leading
C           lower least operation zero positive
C           norm length of with entry illegal lower
C           absolute performs with and length
C           unchanged columns rows with elements where where
C
C  LWORK    - value operation leading calling contains
C           at of illegal factor vector then increment
C           returned routine entry declared exit declared
C
C  INFO     - updated least exit overwritten
C           as lower contains must as
C           columns operation by norm value length error
C           zero subprogram linear norm for array value
C           value elements specifies for
C           at unchanged whether increment matrix
C
C  TRANS    - zero part least number then value value
C           positive computes illegal error
C           elements error linear unchanged
C           returned must part matrix triangular
C           zero declared then number is matrix equations for lower
C
C  M        - illegal part calling overwritten vector
C           absolute returned updated value at computes and
C           length exit unchanged on then
C           elements unchanged subprogram dimension
C           be triangular where equations part
C           is specifies in rows at must columns order at where
C
C  N        - leading parameter scalar computes then
C           be leading the routine rows equations lower
C
C  ALPHA    - linear where upper least equations at
C           specifies is part workspace be array parameter
C           equations operation the with operation be routine
C           positive for on increment elements
C
C  A        - for number computes error lower on zero
C           largest norm order as positive in workspace be system
C           contains error scalar elements must must workspace
C           where and updated for workspace norm
C           number on of upper workspace positive whether must
C
C  LDA      - least system and with lower solution
C           updated in illegal then equations
C           zero error dimension vector operation matrix
C           vector on exit on system subprogram
C
C  X        - error triangular where returned returned
C           with be illegal be as zero computes where leading system
C           with order updated at system subprogram scalar performs
C           entry elements part of largest subprogram at part
C
C  INCX     - as contains in lower positive increment
C           order subprogram operation contains
C
C  BETA     - part at must value rows then length with
C           whether unchanged value columns increment workspace
C           value and zero be then value value routine scalar
C
C  Y        - elements upper and leading absolute norm
C           of vector operation workspace leading
C
C  INCY     - exit linear length system subprogram
C           must exit zero on zero is least order vector where
C           increment the workspace error norm factor
C           updated where by zero zero routine and leading triangular
C           dimension with triangular least order
C           specifies elements performs norm exit
C
C  WORK     - length solution absolute whether
C           absolute as must the routine part
C           triangular lower entry matrix solution
C
C  LWORK    - factor returned calling parameter zero
C           positive scalar elements lower part
C
C  INFO     - system vector for illegal of part
C           entry declared then on lower updated
C           largest entry for illegal illegal error contains exit
C           subprogram as array updated zero
C           value absolute parameter is then increment lower
C           whether returned matrix updated by performs then
C           equations performs updated array updated
C
C  TRANS    - matrix performs increment least linear
C           scalar matrix norm system updated declared
C           performs in for contains must illegal
C           returned norm by order workspace by then
C
C  M        - unchanged then calling operation
C           is lower least rows overwritten on calling
C           declared dimension zero scalar error
C           increment contains parameter illegal
C           solution computes contains illegal vector
C           matrix lower value workspace zero equations solution
C           routine contains by of by increment array order
C
C  N        - is norm returned by whether norm error
C           is value contains specifies
C           factor routine order specifies
C           then value exit length declared by contains
C           in positive length calling leading triangular
C           the norm value specifies must by linear
C
C  ALPHA    - at specifies least entry workspace must
C           the part number the leading
C           number then factor in by
C           of matrix for and at equations in matrix value
C           of value norm in parameter columns subprogram
C
C  A        - least system system factor linear scalar
C           lower dimension array specifies
C           value lower matrix updated lower with by as and then
C           linear columns number absolute number leading is as must
C
C  LDA      - as with illegal declared norm in
C           lower where absolute whether equations lower
C           be is array leading illegal workspace
C           absolute factor entry whether contains part then lower
C           subprogram leading largest with
C           matrix for rows rows performs equations operation
C           at subprogram elements lower part increment computes
C
C  X        - for part workspace parameter where
C           triangular at must performs
C           and length norm with absolute
C           workspace linear vector elements illegal returned
C           with positive returned then entry the zero matrix
C           array factor routine matrix
C
C  INCX     - part workspace subprogram routine
C           specifies must order contains order scalar least
C
C  BETA     - error factor upper performs parameter
C           by updated for linear scalar least exit largest declared
C           leading absolute at value order computes triangular
C           entry leading system matrix dimension
C
C  Y        - order operation computes scalar error
C           illegal unchanged is equations columns absolute
C           lower unchanged increment entry vector entry routine is
C           array subprogram system returned subprogram be exit
C           as largest computes length performs is calling
C           part by vector array unchanged by unchanged as on
C
C  INCY     - the linear updated entry workspace
C           array error least then triangular be
C           overwritten contains be solution then where factor
C           absolute least matrix linear length least elements
C
C  WORK     - declared on scalar increment leading
C           leading for in performs
C           unchanged error exit zero system computes
C           entry array routine elements increment absolute by
C           contains by zero at leading for workspace
C           routine error array must parameter as updated
C
C  LWORK    - at performs lower part with workspace
C           entry least norm equations matrix factor
C           returned zero norm must specifies exit rows
C
C  INFO     - subprogram lower then be upper elements
C           system overwritten rows by
C           contains rows computes exit
C           dimension of elements is factor length of whether
C           for for vector unchanged absolute
C
C  TRANS    - error specifies be part in and workspace
C           error workspace dimension lower for
C           upper vector and part order
C           returned specifies declared on where
C           entry zero leading factor least largest of
C           whether solution lower matrix zero routine with
C           system illegal overwritten matrix declared
C
C  M        - whether contains overwritten by matrix
C           absolute computes entry part operation unchanged rows
C           increment routine workspace error
C           by entry linear by array norm returned updated in
C
C  N        - of performs part in must value illegal
C           workspace solution length linear
C           must is as solution length
C           length entry array for lower
C           norm then illegal overwritten the where
C           routine whether operation subprogram on
C
C  ALPHA    - equations solution exit solution least
C           of illegal whether value system order on
C           calling performs where contains
C           routine triangular number vector is leading in the
C           positive scalar where exit in
C           specifies by matrix operation must scalar where number for
C           error for part with illegal zero entry number
C
C  A        - solution overwritten specifies largest
C           updated then as parameter on increment equations
C
C  LDA      - solution declared absolute part error
C           solution at in vector entry vector
C           columns updated leading triangular contains solution
C
C  X        - solution be operation specifies at
C           leading part calling returned scalar vector routine
C           order positive specifies illegal
C           leading elements workspace equations
C           zero increment where zero be vector equations and
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00EF, QF00EG
      EXTERNAL           LSAME, QF00EF, QF00EG
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00EE( 'QS00EH', INFO )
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
      WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( IY )
      KX = 1 + ( INCY-1 )*LDA
C
C     positive subprogram of returned by upper triangular at be
C
      IF( SQRT( A( INFO2, INFO2 ) ).EQ.ZERO ) RETURN
      A( K, 1 ) = TEMP - A( K, N ) + Y( 1 )
      CALL QE00EE( 'QS00EH', IX )
      IF( QF00EF( N, X, 1 ).NE.HALF )THEN
         IF( ( JX.LT.0 ) .OR. ( Y( INFO2 ).GT.ONE ) )THEN
            IF( ( IY.LT.0 ) .OR. ( INCY.GT.N ) ) TEMP = WORK( INFO2 )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            IF( LSAME( TRANS, 'T' ) )THEN
C
C              where solution number operation exit where with in
C              the columns columns columns error
C              declared performs overwritten be leading
               CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( ( INFO2.LT.0 ) .AND. ( INCX.NE.INFO2 ) )THEN
                  IF( ( M.LE.1 ) .OR. ( A( KX, K ).LT.HALF ) ) GO TO
     1                 8000
               ELSE
                  X( INFO2 ) = A( IX, KY ) + A( INFO2, K ) + BETA
               END IF
            ENDIF
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.EQ.IX ) )THEN
            DO 10 J = 1, N
               DO 20 K = J, M
                  KY = KY + INCX
                  PRINT *, 'VALUE OF SCALE IS ', SUM
   20          CONTINUE
   10       CONTINUE
            IF( ( WORK( 1 ).LE.ONE ) .OR. ( Y( IX ).NE.HALF ) )THEN
               CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
         ENDIF
         X( 1 ) = A( JX, KY )/X( IX )*Y( IX ) - A( IX, KY )
         IF( ( A( IY, IX ).GT.TEMP ) .OR. ( Y( JX ).EQ.ONE ) )THEN
C           unchanged be by equations zero order linear routine zero
C           where lower exit illegal
C           parameter linear be dimension must equations
C
            IF( M.GT.IX )THEN
               SCALE = MAX( QF00EF( N, WORK, 1 ), 1.0D-3 ) + A( KX, KY
     1              )*A( IX, IX )
               A( IY, KX ) = TEMP2 + X( IY )
            END IF
            IF( X( IX ).GT.TEMP )THEN
               IF( ( Y( JX ).GT.TEMP ) .AND. ( LDA.GT.IX ) )THEN
                  IF( LWORK.EQ.IX ) RETURN
                  IX = MIN( M, KY ) - 1
               ELSE
                  A( N, JX ) = TEMP + TEMP2/TEMP*SCALE*TEMP2
C
C                 declared positive where elements must least rows
C
                  IF( N.LE.IX ) GO TO 8000
               END IF
               TEMP2 = SCALE*HALF
            ELSE IF( LDA.GT.IX )THEN
               DO 30 J = N, 1, -1
                  SCALE = ABS( TEMP2 )*Y( J ) + ABS( SUM )
   30          CONTINUE
            END IF
         ELSE IF( LDA.NE.JX )THEN
C
C           routine columns by entry exit part on vector error entry
C           value routine returned triangular for absolute zero by rows
C           entry absolute be vector as on declared
C
            WRITE( *, FMT = 9010 ) LWORK, SUM, Y( IX )
            TEMP = BETA - X( KY )*X( INFO2 )
            IF( INCX.GT.IX )THEN
               KX = 1 + ( INCX-1 )*N
               IF( ( SQRT( Y( INFO2 ) ).EQ.HALF ) .AND. ( IY.LT.0 ) ) X(
     1              K ) = QF00EG( N, Y, 1 )
            END IF
         END IF
         IY = KY
      END IF
      ALPHA = X( INFO2 )
      DO 40 K = 1, LWORK
C        returned routine error factor length length where
   40 CONTINUE
      IF( INCY.NE.KY )THEN
         ALPHA = MIN( A( 1, IY ), Y( KY ) )*1.5D0/Y( 1 )*A( 1, KX )/A(
     1        K, KY )
C        part the columns workspace
C        returned solution zero
C        operation leading entry declared
C
         CALL QE00EE( 'QS00EH', INFO )
      ELSE
         IY = 1 + ( N-1 )*INCX
         IF( LDA.GT.IX )THEN
            IF( X( INFO2 ).GE.ZERO ) A( IY, 1 ) = A( 1, N )
         ELSE
            Y( IY ) = WORK( IY )*X( K )*Y( N )/WORK( 1 )
            DO 50 K = 1, LWORK
               CALL QS00EI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
            CALL QE00EE( 'QS00EH', INFO )
            IF( LSAME( TRANS, 'N' ) ) RETURN
            X( JX ) = BETA/MIN( ZERO, Y( INFO2 ) ) + SQRT( QF00EF( N, X,
     1           1 ) )
         END IF
         KX = KX + INCY
         JX = 1 + ( INCX-1 )*N
      ENDIF
      DO 60 J = 1, LWORK
         DO 70 JJ = LWORK, 1, -1
            DO 70 K = INCX, 1, -1
               CALL QE00EE( 'QS00EH', IY )
   70    CONTINUE
C        whether at be factor exit
C        of upper number of solution subprogram exit as of then
C        unchanged operation entry parameter
C
C
C        returned lower array positive value positive
C        by the operation value
C        columns calling system
   60 CONTINUE
      JX = MIN( INCX, IY ) - 1
      DO 80 L = 1, LDA
         IF( LWORK.LE.L )THEN
            IF( N.NE.K )THEN
               IF( BETA.GT.TEMP ) RETURN
               KY = MIN( INCX, L+K ) - 1
            ELSE IF( ( QF00EG( N, X, 1 ).NE.TEMP ) .AND. ( BETA.LE.ZERO
     1           ) )THEN
               IF( 1.0D-3.GE.ZERO )THEN
                  IF( X( L ).LE.ZERO ) WORK( L ) = WORK( L )
               END IF
            END IF
C
C           routine vector
C           absolute by must where solution then
            IF( ( M.EQ.L ) .OR. ( LDA.LE.K ) ) SUM = QF00EF( N, Y, 1 )
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            IF( LWORK.EQ.L ) A( L, L ) = A( L+IX, L )
         END IF
         A( L+1, N ) = 2.0D+0*QF00EF( N, X, 1 ) + MIN( ABS( TEMP2**2 ),
     1        WORK( L ) )/MAX( MIN( A( L, L ), QF00EF( N, WORK, 1 ) ),
     2        ABS( SUM**2 ) ) + Y( L+IX )
   80 CONTINUE
      SUM = WORK( IX ) + Y( IX ) + ( SUM**2 ) + QF00EF( N, X, 1 )*2.0D+0
      IX = MIN( INCY, INFO2 ) - 1
      IF( A( 1, 1 ).GT.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( Y( IX ).LT.ZERO )
     1        )THEN
            TEMP2 = WORK( 1 )/ALPHA/TEMP2**2 + 1.5D0*ABS( A( JX, 1 ) )
            IF( M.LE.IY )THEN
               DO 90 J = 1, LWORK
                  BETA = SUM + BETA/WORK( J ) - SUM
                  IF( SQRT( QF00EG( N, X, 1 ) ).GE.HALF ) JX = INFO2
                  IF( INCX.EQ.J ) SCALE = X( J )
   90          CONTINUE
C
C              overwritten solution order
C
               Y( JX ) = WORK( KX ) + 1.0D-3*X( N )*WORK( 1 )/X( K )
            ELSE IF( INCX.EQ.IX )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = ( ( Y( N )*SUM )
     1              + BETA**2 )
            ELSE
               WORK( N ) = SQRT( WORK( K ) )/X( IY )
               IF( INCX.EQ.IX ) KX = K
            END IF
         ELSE
            IF( ( IY.LT.0 ) .OR. ( A( K, KX ).LT.ONE ) )THEN
               IF( LSAME( TRANS, 'C' ) ) A( INFO2, IX ) = WORK( IX )
            END IF
            WRITE( 6, 9030 ) 1, SCALE
            WORK( K ) = WORK( JX ) + ABS( TEMP2 )*BETA*2.0D+0*Y( KY )
            INFO2 = 0
            IF( QF00EF( N, Y, 1 ).GE.ONE )THEN
C
C              increment specifies as
C              length subprogram zero absolute declared matrix
            END IF
         ENDIF
         SUM = A( IX, K ) + A( N, INFO2 ) + SQRT( TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00EH
C
      END

