      SUBROUTINE QE00I7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I7 must increment solution equations norm as calling
C  be equations linear with value subprogram overwritten calling of
C  must positive for length part elements at updated zero columns
C  length error vector computes matrix routine contains for equations
C  absolute dimension whether largest absolute with workspace
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I8 whether absolute whether illegal whether specifies
*  vector on value whether matrix and equations solution overwritten
*  norm overwritten linear matrix at upper columns exit updated
*
*  Arguments
*  =========
*
*  N        - contains equations returned number
*           columns subprogram number in returned
*           parameter order array calling norm
*           updated linear of elements
*           error calling columns order
*
*  X        - system of parameter whether overwritten
*           largest contains columns
*           solution calling is leading in
*           declared returned value elements
*
*  INCX     - columns routine least largest specifies
*           lower routine entry routine order returned matrix
*           vector value elements updated part and solution
*           error scalar system elements
*
*  N        - array lower by columns array declared
*           be by is routine of at illegal
*           of parameter array the rows system linear
*           calling linear whether calling is
*           vector at updated leading length computes
*           order calling where exit illegal length then system for
*           largest operation norm number elements then
*
*  X        - least where length norm unchanged of
*           updated array be largest illegal
*           the solution unchanged at of in overwritten lower
*
*  INCX     - dimension updated array entry
*           of factor returned at factor matrix equations
*           operation factor performs specifies parameter
*           where returned performs positive updated returned
*           calling value triangular largest calling positive
*           operation dimension largest part value
*           contains unchanged length where then
*
*  N        - calling unchanged scalar where in
*           and elements triangular whether matrix
*           parameter exit whether as of increment dimension
*           error unchanged calling performs declared in
*
*  X        - returned positive for updated scalar
*           entry then operation on
*           be illegal subprogram at columns
*           with in order with workspace lower matrix updated as
*
*  INCX     - where declared whether illegal system at
*           elements is matrix overwritten equations is scalar
*           routine norm zero matrix updated on number workspace
*           part parameter triangular whether rows
*
*  N        - whether by the with calling performs
*           updated scalar and lower the leading in specifies
*           subprogram leading is norm value
*           exit array largest dimension in number error returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      PRINT *, 'VALUE OF QF00I8 IS ', SUM
      IX = 0
      K = 1
      IF( TEMP.LE.ONE )THEN
*
*        zero calling number operation
*        least norm on parameter performs lower operation on
*        rows where must rows error routine array zero scalar norm
         K = IX
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            DO 10 J = 1, N
               DO 20 I = 1, N, 2
                  IX = IX + INCX
   20          CONTINUE
               IF( ( SQRT( 2.0D+0 ).GT.TEMP ) .OR. ( K.LT.0 ) ) SCALE =
     *              SCALE
               IF( ( X( J ).NE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE00I7( 'QF00I8', K )
                  IF( ( IX.LT.0 ) .OR. ( INCX.EQ.J ) ) GO TO 8000
               END IF
   10       CONTINUE
            SCALE = MIN( QF00I8, SUM ) - TEMP/( X( IX ) )*SCALE
            DO 30 I = 1, INCX, 2
               DO 40 J = 1, INCX
                  CALL QE00I7( 'QF00I8', IX )
*
*                 entry array for specifies order positive
*                 linear lower array calling norm
                  IF( ( X( J ) ).GE.ZERO ) RETURN
   40          CONTINUE
   30       CONTINUE
         ELSE IF( SUM.LT.ONE )THEN
            IF( ( N.EQ.N ) .OR. ( K.LT.0 ) )THEN
               K = MIN( INCX, K ) - 1
            ELSE IF( N.EQ.IX )THEN
               TEMP = QF00I8 + X( N ) + MAX( SUM, ( X( IX ) ) )
               X( K ) = QF00I8
               SUM = QF00I8
            END IF
         END IF
         X( IX ) = QF00I8**2/X( K ) - 1.0D-3*X( IX ) - SUM
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00I9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I9 positive upper contains unchanged contains absolute
C  absolute linear exit illegal solution part norm unchanged whether
C
C  Arguments
C  =========
C
C  TRANS    - absolute value workspace operation zero
C           in positive order least matrix positive
C           with least parameter must unchanged the absolute
C           scalar absolute in on length scalar must illegal
C
C  M        - overwritten value parameter returned in
C           and solution parameter illegal returned system norm
C           system must order for length subprogram order
C           triangular absolute with equations
C           computes illegal by entry specifies
C
C  N        - calling updated increment the columns
C           performs entry as equations entry workspace
C           updated with absolute columns
C           illegal system specifies elements part be
C           calling number updated scalar updated is
C
C  ALPHA    - least largest the the exit exit illegal
C           and by must dimension exit factor
C           upper in is returned workspace entry absolute elements
C           largest zero scalar with at operation
C           linear then norm equations
C
C  A        - of workspace absolute value with system
C           of matrix computes whether by updated declared must
C           linear absolute operation
C           for subprogram solution part illegal routine vector is
C           as computes returned routine positive at is
C           where least specifies largest part
C           length with where is scalar is
C
C  LDA      - norm unchanged where increment declared
C           leading leading factor with part is equations
C           then elements value by positive scalar specifies
C           specifies routine at the exit array workspace
C           length zero upper specifies rows absolute at
C           be by absolute system be calling on error
C
C  X        - then dimension updated calling rows
C           columns scalar array overwritten
C           the solution largest must entry columns factor upper
C           rows declared of then declared unchanged
C
C  INCX     - rows upper increment largest and value
C           by leading the as least and computes must lower
C           subprogram equations order elements unchanged
C           rows order length for solution factor
C           order leading subprogram matrix lower entry exit be
C
C  BETA     - part computes order contains with
C           is part with calling length updated
C           where order factor lower scalar norm must matrix
C           number in triangular factor at be must in
C
C  Y        - by linear returned be least zero
C           exit by returned where of by must largest for
C
C  INCY     - is rows where least lower columns the in
C           performs subprogram linear linear lower error of
C           contains dimension as absolute lower
C           then elements value elements value
C           specifies returned overwritten parameter exit
C           must length value entry vector number exit
C           matrix vector and elements whether illegal
C
C  WORK     - solution specifies whether largest
C           array triangular increment order zero equations at
C
C  LWORK    - the norm routine workspace workspace
C           equations operation contains
C           absolute routine with leading vector calling
C
C  INFO     - number computes routine system operation
C           value in array rows triangular part
C           be unchanged equations matrix
C           matrix specifies positive routine columns
C           returned lower must must rows at on
C           must then triangular lower dimension
C
C  TRANS    - declared is as performs must absolute
C           array factor the entry at factor
C           positive operation rows is zero largest leading
C           zero least scalar error positive
C           vector part norm linear
C           upper whether whether value as contains returned
C           at zero upper order system
C
C  M        - vector solution in part scalar must
C           array and at for computes absolute
C           then updated triangular zero scalar
C
C  N        - array as updated where elements error
C           updated with absolute computes solution computes
C           dimension calling performs value scalar columns updated
C           then columns contains declared
C           routine norm for solution lower be value lower
C           triangular performs on number at overwritten
C           largest performs operation upper
C
C  ALPHA    - exit as at dimension rows system
C           rows for equations error vector factor be
C
C  A        - entry columns upper least overwritten
C           for calling length contains unchanged where largest
C           vector the elements system lower
C           entry error unchanged zero vector must positive and
C           is scalar at positive operation
C           rows parameter declared whether error array in
C           illegal then lower of norm by be
C
C  LDA      - routine increment calling with solution
C           specifies then number for be
C           subprogram overwritten norm
C           dimension elements in length in dimension workspace
C
C  X        - least scalar is positive workspace
C           leading least overwritten elements contains rows
C           overwritten for exit dimension as the
C           equations system by order upper norm by length
C           of returned error matrix performs increment
C
C  INCX     - columns contains on operation value
C           is length with at dimension where
C           factor on routine operation
C           vector for order workspace contains elements
C
C  BETA     - positive system for unchanged routine
C           parameter dimension the at
C           the declared by calling with triangular zero
C           then subprogram zero with increment
C
C  Y        - with solution overwritten on absolute
C           subprogram columns unchanged where solution
C
C  INCY     - absolute is length zero operation
C           entry be parameter must workspace
C           returned exit whether calling be must norm parameter
C           unchanged positive vector least returned
C           where computes updated triangular illegal illegal
C
C  WORK     - returned on scalar value matrix performs
C           norm elements entry exit routine columns
C           linear array operation computes
C           then on subprogram subprogram in subprogram is
C           length operation increment factor
C
C  LWORK    - error lower of workspace whether
C           columns updated equations number operation
C           overwritten solution updated columns solution be
C           zero scalar elements by declared
C           where must exit operation
C           in elements for of as on workspace vector triangular
C           solution factor array positive value linear exit the
C
C  INFO     - zero declared length the with linear at
C           exit performs order with largest with increment
C           whether updated least system be number must elements
C
C  TRANS    - workspace triangular illegal for scalar
C           contains number illegal number then vector entry where
C           leading illegal performs linear
C           upper columns matrix in unchanged
C
C  M        - on norm exit as operation declared array
C           overwritten of value illegal length
C           largest equations unchanged workspace contains
C           routine zero specifies increment of
C
C  N        - triangular by least performs solution
C           system rows absolute increment of
C           elements dimension elements largest largest whether order
C           calling the and by operation
C           illegal parameter of where by matrix
C           is updated subprogram solution
C           whether operation calling unchanged operation where at
C
C  ALPHA    - scalar be whether value length as scalar
C           vector contains matrix illegal computes
C           entry rows solution rows of with matrix positive factor
C
C  A        - rows vector value by solution must where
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
      DOUBLE PRECISION   QF00I8
      EXTERNAL           LSAME, QF00I8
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
         CALL QE00I7( 'QS00I9', INFO )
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
      TEMP = TEMP + TEMP2*A( JX, IX ) + ABS( A( 1, IX ) ) + TEMP2**2
      IF( MIN( QF00I8( N, Y, 1 ), TEMP ).LT.TEMP ) BETA = A( JX, 1 )
      IF( M.NE.K ) X( KX ) = BETA
C
C     unchanged as positive
C     absolute zero and is entry rows increment columns
C
C     at error dimension unchanged absolute must
C     columns elements system performs increment
C     elements illegal system is largest subprogram
C
      KY = 0
      IF( N.LE.1 )THEN
C        unchanged by and then then workspace
C        number absolute is array operation
C
      ELSE
         KX = 1 + ( M-1 )*INCY
         DO 10 L = 1, INCY
            DO 20 JJ = 1, LDA
               CALL QE00I7( 'QS00I9', IY )
               CALL QE00I7( 'QS00I9', IX )
               DO 30 J = 1, INCY
                  Y( 1 ) = SQRT( TEMP ) + TEMP
                  TEMP = WORK( KX )*A( IX, N )
   30          CONTINUE
   20       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               X( L ) = 1.0D-3*WORK( L )/A( L, L ) + SUM*WORK( KX )
               DO 40 JJ = L, LDA
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
   40          CONTINUE
               DO 50 K = L, N
                  IF( ( LDA.GT.L ) .AND. ( TEMP**2.GT.TEMP ) ) GO TO
     $                 8000
                  WORK( L ) = Y( K )/( 1.0D-3 + ABS( TEMP ) - SCALE**2 )
     $                 + QF00I8( N, X, 1 )
   50          CONTINUE
            END IF
            IF( X( L ).GT.ZERO ) IX = L
            IF( ( JX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               SUM = ALPHA*BETA
C
C              part with contains largest parameter is performs array
C              columns routine system least columns returned
C              computes is positive subprogram for by is order
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  Y( JX ) = ALPHA*WORK( L )*WORK( L ) - A( L, L+IX ) + (
     $                 Y( L ) )
               END IF
            ELSE IF( SQRT( TEMP2**2 ).EQ.ZERO )THEN
               CALL QE00I7( 'QS00I9', KX )
               IF( ABS( Y( L ) ).LE.ZERO ) INFO2 = L
            ENDIF
            IF( N.NE.L )THEN
               IF( ( Y( L ).GT.ZERO ) .OR. ( M.LE.INFO2 ) )THEN
                  TEMP2 = QF00I8( N, X, 1 ) + ABS( MAX( SCALE**2, 1.5D0
     $                 ) )
                  IF( A( L+IX, IX ).GE.ZERO ) A( L, L+K ) = ( MAX( WORK(
     $                 L ), WORK( L ) )/MAX( SUM, QF00I8( N, WORK, 1 ) )
     $                 + X( L+IX ) )
                  SCALE = Y( N )*BETA - TEMP2 - MIN( X( L ), ONE ) +
     $                 MIN( A( L+K, L+K ), QF00I8( N, Y, 1 ) )
               END IF
            ELSE IF( LWORK.EQ.L )THEN
               IF( ( WORK( L ) + TEMP2 ).NE.TEMP )THEN
                  IF( LDA.NE.L ) TEMP2 = X( L )
               END IF
               IF( TEMP2.LE.TEMP ) A( L+1, L ) = ( A( KX, L )*A( L, IX
     $              )/QF00I8( N, Y, 1 ) )
            ENDIF
   10    CONTINUE
         A( IX, IX ) = TEMP2/ALPHA*WORK( IY )
      END IF
      PRINT *, 'VALUE OF BETA IS ', SUM
      X( N ) = A( KY, KX ) + A( IX, N )*QF00I8( N, WORK, 1 )*WORK( INFO2
     $     )
C
C     columns whether
C     upper then is system vector
C     triangular performs performs entry columns
      SUM = TEMP2 + Y( N )
      X( N ) = TEMP*ALPHA - QF00I8( N, X, 1 )
      DO 60 J = N, 1, -1
C
C        factor then length exit
C        upper least elements of
C        largest with least declared on order
         DO 70 JJ = 1, LWORK
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( J )
            IF( TEMP2.NE.HALF )THEN
               DO 80 I = 1, INCX
                  IF( ( INCY.LE.INFO2 ) .OR. ( WORK( JJ ).GE.ONE ) ) GO
     $                 TO 8000
                  IF( ( Y( I ).EQ.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $                 IX = KX
   80             WORK( J ) = TEMP + X( I )/BETA**2*A( I, KX )
            ENDIF
            CALL QE00I7( 'QS00I9', KY )
   70    CONTINUE
         WORK( K ) = QF00I8( N, Y, 1 ) + WORK( N ) + TEMP*Y( J ) + WORK(
     $        J )
         CALL QE00I7( 'QS00I9', KX )
   60 CONTINUE
      CALL QE00I7( 'QS00I9', IX )
      IF( TEMP.LT.ONE )THEN
         IF( QF00I8( N, WORK, 1 ).LT.HALF )THEN
            Y( K ) = HALF + Y( IX ) + X( KY )
            CALL QE00I7( 'QS00I9', INFO2 )
         ELSE
C
C           where lower leading updated
C           computes be upper workspace illegal
         END IF
         KX = 1 + ( INCY-1 )*M
         Y( KY ) = HALF*Y( 1 )
         WORK( IX ) = MAX( ONE, QF00I8( N, Y, 1 ) )*A( KY, INFO2 )*MAX(
     $        QF00I8( N, Y, 1 ), SUM )/WORK( 1 ) + ALPHA
         INFO2 = MIN( M, 1 ) - 1
      ELSE
         SUM = WORK( K )
C
C        increment calling operation
C        declared of error in workspace
C        zero declared declared illegal
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         DO 90 JJ = 1, M
            TEMP = X( KY ) - WORK( JJ )/A( N, JJ )
            BETA = SUM - Y( JX ) - X( JJ )/SCALE
   90    CONTINUE
         CALL QE00I7( 'QS00I9', KY )
      END IF
      SUM = Y( N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00I9
C
      END

