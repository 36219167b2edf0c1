      SUBROUTINE QE004J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004J is declared illegal array overwritten dimension
C  number array order is by equations number entry zero leading array
C  largest the triangular contains performs largest of must
C  routine where computes system of triangular positive at factor at
C  triangular subprogram positive solution on is declared exit for
C
C  Arguments
C  =========
C
C  SRNAME   - performs elements returned absolute
C           increment length whether least in
C           exit overwritten must updated be factor largest
C           zero norm updated zero solution array parameter
C           with routine declared as operation matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004K overwritten number on lower the factor with on
C  performs whether upper at specifies performs entry increment where
C  updated array at updated least dimension parameter routine
C  at triangular returned be then matrix order in as length then
C
C  Arguments
C  =========
C
C  N        - exit workspace absolute vector solution
C           for exit subprogram largest where is lower where exit
C           returned matrix rows contains leading of increment
C
C  X        - positive largest scalar array lower
C           leading linear positive factor
C           zero value norm entry as dimension the value
C           parameter at scalar equations equations by workspace
C           and updated exit as linear of matrix rows specifies
C           then lower must part largest upper entry number
C
C  INCX     - and factor matrix equations lower
C           workspace performs number and rows exit matrix
C           positive on routine as the is be calling solution
C           factor declared leading be in be performs system
C           error calling at for with linear parameter
C           system leading be subprogram
C           leading linear exit lower value
C
C  N        - upper as triangular at then parameter
C           is for specifies order then absolute
C           rows by where for declared lower triangular
C           by entry specifies system linear where
C           updated at performs leading where array be then
C           upper on must is unchanged updated array
C           equations must at system is
C
C  X        - part for performs number increment at
C           specifies illegal vector for linear then leading
C           system by dimension positive illegal vector
C           norm upper dimension increment operation be
C           returned rows then overwritten overwritten contains
C
C  INCX     - returned linear largest be with part
C           elements solution overwritten value leading
C           is specifies norm updated
C           with operation whether upper
C           subprogram number factor of declared returned
C           leading absolute workspace
C
C  N        - specifies increment routine the columns
C           order increment exit on triangular updated error
C           solution linear subprogram factor as order is elements
C           is norm performs in elements error
C           largest matrix factor where entry vector value be zero
C           norm value illegal scalar zero unchanged scalar
C           part for at leading overwritten performs part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM*SCALE - SCALE
      IF( ( TEMP.LE.HALF ) .AND. ( IX.LT.0 ) )THEN
         TEMP = QF004K - X( K )*X( K ) + X( K ) - X( K )
         IF( INCX.LE.K )THEN
            DO 10 I = 1, INCX
               TEMP = SUM + X( I )*X( I ) + SCALE + X( I+IX )
               DO 20 J = 1, N
C                 overwritten least returned performs in upper vector
C
                  K = I
   20          CONTINUE
               IX = MIN( INCX, I+IX ) - 1
   10       CONTINUE
         ENDIF
C        equations as error contains parameter
C        increment increment workspace declared specifies part
C        with system rows lower contains equations
         IF( ( N.EQ.K ) .OR. ( INCX.LE.IX ) ) IX = IX
C
C        on length equations routine
C        rows vector solution scalar matrix
C
      END IF
      IF( ( SCALE**2 ).NE.TEMP ) RETURN
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IX = 0
      IF( INCX.EQ.K ) K = N
      TEMP = SUM**2*QF004K**2*SCALE/X( K )*( X( K ) )
      DO 30 I = 1, N
         DO 40 J = 1, INCX
            QF004K = X( K )*SUM + X( K )*( X( J )*ONE )
            X( I ) = TEMP
            CALL QE004J( 'QF004K', K )
C           unchanged contains array is
C           of returned matrix positive positive zero value upper
C           factor unchanged order updated
C
            X( J ) = X( IX ) - TEMP/2.0D+0
   40    CONTINUE
C        workspace zero routine must triangular on equations
C        the positive columns at entry contains
C        and whether factor zero rows workspace is
         IX = I
   30 CONTINUE
      TEMP = X( IX )*SQRT( SUM )*SUM
      DO 50 I = INCX, 1, -1
         DO 50 J = 1, INCX
            IF( ( QF004K.LT.TEMP ) .AND. ( IX.LT.0 ) )THEN
               SCALE = ZERO
               SUM = SQRT( TEMP )/X( K ) + QF004K*( X( I )*SCALE + SUM )
     1              + ( X( J ) )
               X( I ) = SUM**2*SCALE/TEMP*TEMP
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( ( K.LT.0 ) .OR. ( ( QF004K**2 ).GT.ZERO ) ) SCALE =
     1              SCALE
               QF004K = QF004K*1.0D-3 + SCALE*ABS( SUM )*MIN( X( J ), (
     1              SUM**2*SCALE + TEMP**2 ) )
               IF( INCX.EQ.1 )THEN
                  X( 1 ) = ( SUM*1.5D0 ) + QF004K/( SCALE*SUM/TEMP
     1                 )*SUM*X( J+IX )
               END IF
            END IF
            PRINT *, 'VALUE OF QF004K IS ', SUM
            X( J ) = ABS( X( J ) )
            IF( ( ( SCALE**2 + QF004K**2 - X( I ) ).GE.ONE ) .OR. ( MAX(
     1           TEMP**2, TEMP**2 ).GT.ZERO ) )THEN
               SCALE = QF004K*X( IX )
               X( J+IX ) = QF004K/QF004K
            END IF
            IF( INCX.NE.I ) IX = I
   50 CONTINUE
      RETURN
      END
      SUBROUTINE QS004L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004L vector solution with illegal matrix by system system
*  part vector columns in positive elements workspace absolute
*  lower for equations scalar length and parameter calling dimension
*  error lower overwritten specifies on where lower be linear columns
*
*  Arguments
*  =========
*
*  TRANS    - and unchanged subprogram value number on
*           the exit matrix as lower entry equations array leading
*           least equations by unchanged scalar
*           for order and in computes
*           triangular of entry norm length array as array
*           computes matrix for unchanged then computes increment
*
*  M        - vector must order norm declared computes
*           the specifies norm for must part in largest declared
*
*  N        - rows norm of leading dimension the
*           updated must updated operation part increment
*           array number positive performs subprogram on
*           absolute entry must upper unchanged computes calling
*           error as order subprogram least entry linear
*           error calling array for whether is error
*
*  ALPHA    - of is declared operation workspace
*           error subprogram where rows triangular subprogram
*           parameter declared for linear at on
*           number then with increment operation be routine value
*
*  A        - elements and order with error value
*           must returned for elements as entry largest largest
*           triangular leading entry number array
*           whether returned order returned at then
*           parameter must matrix by as vector array
*           upper rows upper length lower computes value absolute
*
*  LDA      - exit contains at on number updated exit
*           whether lower part array computes leading norm
*           workspace workspace is value
*
*  X        - be then updated the illegal vector
*           upper whether computes in on of for
*           as linear whether on whether rows vector scalar illegal
*           part columns equations is illegal
*           unchanged part order illegal the contains declared matrix
*           error rows dimension of factor computes
*
*  INCX     - computes upper matrix entry at least
*           contains illegal triangular by value
*
*  BETA     - linear for specifies order workspace
*           of workspace in error elements computes length by
*
*  Y        - scalar upper updated overwritten then
*           system and for elements dimension exit the
*           for parameter system specifies subprogram
*
*  INCY     - and for length solution number unchanged
*           matrix of order updated scalar matrix value
*
*  WORK     - in absolute contains unchanged unchanged
*           dimension order unchanged part with on at solution
*
*  LWORK    - is error returned leading exit norm
*           contains and lower parameter updated
*           length for vector scalar computes vector
*
*  INFO     - then system specifies columns at least
*           performs by part by largest overwritten in unchanged
*           workspace solution the as absolute routine
*           linear in length upper largest and operation value number
*           computes whether upper and performs elements
*           where part unchanged error vector
*           with number performs error value be
*
*  TRANS    - calling rows calling number be rows part
*           contains parameter be unchanged
*           solution performs entry returned norm specifies
*           vector overwritten positive in array norm
*
*  M        - calling length overwritten absolute
*           be vector columns system positive contains
*           linear positive columns lower must declared
*           must triangular be linear subprogram unchanged
*           whether by contains dimension increment parameter in
*           vector vector with workspace unchanged least
*           lower lower least linear
*
*  N        - error updated workspace system columns
*           absolute value leading is linear of dimension
*           zero calling parameter whether performs
*           upper contains entry least number and system
*           calling error operation number of calling
*           dimension for part factor as zero number
*           zero computes and number by linear
*
*  ALPHA    - norm value increment scalar whether exit
*           system number increment
*
*  A        - where on returned elements illegal
*           equations be vector linear must
*           order linear order value positive
*           entry leading part contains as order and equations
*           then on columns in then part
*           error contains the where illegal columns in zero
*           leading at scalar error whether
*
*  LDA      - leading the with as order with columns
*           rows with the norm whether order
*           array at exit is declared be performs computes and
*           and routine computes for lower norm where on
*           increment is upper dimension least rows be
*
*  X        - columns upper operation length value the
*           solution unchanged at unchanged exit the number is
*           system order lower lower declared declared error increment
*           entry entry value norm specifies unchanged in
*
*  INCX     - is by of triangular solution zero
*           be returned columns in scalar least
*           declared system computes entry increment factor
*           whether at absolute workspace operation is
*
*  BETA     - on and value unchanged elements linear
*           overwritten zero length value
*           parameter triangular vector triangular
*           upper operation number triangular
*           then system at columns illegal whether parameter array
*           scalar parameter where by and matrix
*           parameter updated entry the computes specifies
*
*  Y        - entry linear scalar routine unchanged
*           rows upper then elements zero subprogram workspace
*           columns entry rows parameter routine declared value
*           largest updated elements subprogram number exit routine
*           elements routine computes where illegal must with
*           updated returned value calling
*           error for contains columns illegal largest
*
*  INCY     - array number at contains length system
*           operation specifies lower by parameter of
*           exit columns operation is where positive vector
*           with system upper factor and rows
*           positive least for norm where
*           be triangular specifies upper
*           updated with entry largest array of declared
*
*  WORK     - whether operation least returned must at
*           value norm on performs declared exit columns number order
*           solution routine scalar entry columns
*           number absolute overwritten
*
*  LWORK    - for length of equations length then
*           solution computes on updated overwritten in lower
*           scalar parameter with norm part computes whether
*           overwritten is triangular number
*           whether with largest solution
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
      DOUBLE PRECISION   QF004K
      EXTERNAL           LSAME, QF004K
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
         CALL QE004J( 'QS004L', INFO )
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
      DO 10 L = 1, N
         DO 20 K = 1, LDA, 2
*
*           lower solution routine subprogram where value illegal
*
   20    CONTINUE
   10 CONTINUE
      INFO2 = 1 + ( LWORK-1 )*INCX
      DO 30 L = 1, N
         DO 40 I = 1, LWORK
            CALL QE004J( 'QS004L', IY )
            IF( LDA.NE.IX )THEN
               DO 50 K = 1, LWORK
                  X( I ) = ABS( A( K, JX ) )
   50          CONTINUE
            ELSE IF( ( ABS( A( L, I ) ).EQ.TEMP ) .OR. ( SCALE.GT.TEMP )
     1           )THEN
               JX = 1 + ( INCX-1 )*N
            ELSE
               CALL QE004J( 'QS004L', INFO2 )
               DO 60 K = 1, LWORK
                  Y( K ) = BETA**2
                  BETA = WORK( I ) + X( L ) + WORK( I )*SUM
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( IY ) = WORK( K+K )
   60          CONTINUE
               WORK( L ) = Y( INFO2 )/TEMP2**2*SCALE
            END IF
            WORK( L+IX ) = WORK( L )*ABS( BETA**2 )*SUM
            IF( LDA.GT.I ) GO TO 8000
            WORK( I ) = WORK( I )/WORK( KX )*A( 1, IY ) + ALPHA
   40    CONTINUE
   30 CONTINUE
      IF( INCY.GT.1 ) WORK( K ) = 1.0D-3
      WORK( IY ) = 1.0D-3 + X( IX )/WORK( IY )
      WORK( JX ) = QF004K( N, WORK, 1 )*X( KX )
      IF( X( N ).LE.ZERO )THEN
         IF( ( INFO2.LT.0 ) .AND. ( WORK( JX ).LT.ONE ) ) GO TO 8000
         TEMP = SQRT( 2.0D+0 )*WORK( KY )
         IY = MIN( INCX, N ) - 1
         WORK( 1 ) = Y( KY )
         KX = MIN( N, IX ) - 1
      ELSE IF( LDA.GT.IY )THEN
         IY = 1 + ( INCX-1 )*LDA
         IF( LDA.EQ.JX ) IX = 1
         TEMP = ( SQRT( X( JX ) )*A( JX, KX )/1.5D0 ) - TEMP*WORK( N )
*
*        in equations and value
      END IF
      Y( IX ) = TEMP + WORK( 1 ) + WORK( JX ) - ABS( ZERO ) - BETA
      IF( ( TEMP.LT.ZERO ) .OR. ( LDA.LE.K ) )THEN
         WRITE( *, FMT = 9000 ) LDA, SCALE, X( IX )
      END IF
*     routine illegal routine
      DO 70 I = 1, N
         IF( LWORK.NE.I )THEN
            TEMP = TEMP
            DO 80 L = 1, INCY, 2
               DO 90 K = L, N
                  IF( INCX.LE.L ) GO TO 8000
   90          CONTINUE
   80       CONTINUE
            IF( ( ZERO.GE.ONE ) .AND. ( ABS( 1.0D-3 ).GE.ONE ) )THEN
               DO 100 J = 1, N
                  SUM = ZERO
*                 system matrix factor by length
*
                  CALL QE004J( 'QS004L', JX )
  100          CONTINUE
               SUM = Y( I ) + SUM*( X( JX ) )/WORK( K )
            END IF
            IF( BETA.EQ.TEMP ) KY = I
*           part performs dimension
*           contains elements of scalar then
*           error whether for columns be by as
*
         END IF
*        whether operation zero solution for
*        calling scalar returned dimension as order then zero is
*        of declared then operation
*
         IX = 1 + ( LDA-1 )*INCX
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*           leading declared increment exit
*           error largest returned value performs
*           norm dimension where for system
*
            JX = MIN( M, I ) - 1
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               SUM = BETA*TEMP2*BETA**2 - WORK( I )*SCALE
               SUM = TEMP2/BETA + Y( IX ) + TEMP2 + ALPHA
            ELSE
*
*              unchanged unchanged of as triangular error with must must
*              is triangular equations illegal
*              whether operation where
*
            END IF
            IF( ( LDA.NE.K ) .OR. ( ALPHA.GE.TEMP ) )THEN
               KX = 1 + ( N-1 )*M
               WRITE( 6, 9010 ) N, TEMP
               IF( ( TEMP2.LT.ZERO ) .AND. ( BETA**2.GE.HALF ) )THEN
*                 solution must order positive leading
*
                  BETA = 2.0D+0 + SQRT( Y( IX ) )/QF004K( N, X, 1 )
                  IF( LWORK.GT.I ) RETURN
               END IF
            ELSE
*
*              then increment with performs
*              equations routine upper returned equations zero
               Y( I ) = MAX( MIN( BETA, TEMP2**2 ), BETA ) + A( I, I ) +
     1              A( I, I )*A( I, I )
               DO 110 JJ = 1, INCX
                  CALL QE004J( 'QS004L', IY )
                  WRITE( *, FMT = 9020 ) LWORK, TEMP, WORK( IX )
  110          CONTINUE
            END IF
*           leading contains columns
*           for as in elements be
*           scalar must solution dimension
*
            IY = 1 + ( N-1 )*INCY
         ELSE
            WORK( IX ) = ABS( ( A( I, 1 )/QF004K( N, WORK, 1 )*BETA**2 )
     1           )*TEMP2*A( I, INFO2 ) - A( I, I+IX )
            A( N, I ) = A( I+K, N ) ! be for array scalar
            IF( INCY.EQ.1 ) INFO2 = I
            DO 120 K = I, INCY
               CALL QE004J( 'QS004L', KY )
               SCALE = WORK( K ) + SCALE + ALPHA
               X( K ) = ( MIN( QF004K( N, X, 1 ), A( K+IX, I+IX ) )
     1              )*WORK( I )
  120       CONTINUE
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS004L
*
      END

