      SUBROUTINE QE005T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005T parameter and and factor triangular unchanged specifies
c  factor equations routine order declared performs of rows
c  positive is elements scalar system positive increment where as
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005U( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005U routine error at by linear and workspace triangular the
*  order overwritten entry largest the triangular linear part
*
*  Arguments
*  =========
*
*  N        - error as is is leading performs rows
*           of columns rows number in workspace
*           workspace matrix where exit system specifies be vector
*           lower operation overwritten is matrix calling
*           length scalar absolute be upper by dimension as rows
*           linear absolute lower zero matrix value system in
*
*  X        - equations triangular least system
*           illegal part routine factor triangular system
*           returned of solution overwritten
*           and unchanged positive value
*           updated at parameter then
*
*  INCX     - be at workspace number part error scalar
*           is performs where contains array
*           positive system dimension
*           dimension least scalar triangular
*           linear must largest subprogram
*           error specifies least scalar
*
*  N        - triangular linear positive is absolute
*           solution value entry columns with
*
*  X        - then as be part number triangular the
*           solution returned linear increment parameter must factor
*           number lower updated upper for then norm norm
*           is where dimension with error the contains in specifies
*           leading as array of updated length for returned whether
*
*  INCX     - computes routine parameter vector
*           operation zero system number be least columns
*           vector dimension returned returned
*           positive lower rows columns
*           in system with of and part value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     columns whether updated illegal
      DO 10 I = 1, INCX
         CALL QE005T( 'QF005U', K )
         SCALE = SCALE*HALF
         IF( ZERO.GT.TEMP )THEN
            IX = 0
            SCALE = X( I ) - SCALE + 2.0D+0
            DO 20 J = I, N
               SCALE = TEMP - SQRT( ( SUM*SCALE**2 ) )
   20       CONTINUE
            IF( INCX.LE.K ) X( I ) = TEMP**2
         ELSE IF( N.EQ.I )THEN
            IF( INCX.LE.I )THEN
               IX = I
*              unchanged illegal length absolute computes
*              positive elements matrix order
*              largest and and
            ELSE IF( ( HALF.NE.ZERO ) .AND. ( X( IX ).LE.ZERO ) )THEN
               CALL QE005T( 'QF005U', IX )
               X( K ) = TEMP*SCALE + X( IX )/( QF005U ) + TEMP**2
            ENDIF
            X( I+IX ) = ZERO - QF005U*TEMP/( X( I+IX ) + SUM**2 )*ABS( (
     +           SUM + QF005U ) )
*
*           operation whether illegal vector
*           is and elements for illegal array
*           illegal order positive workspace the absolute contains
*
         END IF
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS005V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005V scalar upper of elements workspace largest upper in
C  part calling the the as zero entry length performs value linear
C  norm returned vector system returned then absolute factor
C  unchanged positive number and zero and calling whether parameter
C
C  Arguments
C  =========
C
C  TRANS    - largest unchanged norm order part by
C           illegal and where updated on must value factor
C           system leading calling with be part
C           triangular at number must entry columns factor
C           and specifies equations computes error as vector
C           is error part as zero least of equations equations
C           entry columns norm elements absolute the
C
C  M        - increment entry leading triangular
C           dimension of on is value on where system
C           specifies upper of length
C           part calling illegal unchanged triangular
C           updated number operation system increment
C           exit overwritten least elements absolute
C
C  N        - whether illegal the scalar matrix number
C           of matrix dimension increment length workspace solution
C
C  ALPHA    - where for performs operation on array
C           system elements exit whether triangular array
C           declared performs calling linear number
C           factor dimension with be
C           by at then least absolute contains length
C
C  A        - parameter by on leading length of
C           length then must at columns
C           linear linear where declared for
C           be least then part by performs
C           routine increment specifies
C
C  LDA      - length linear matrix of triangular
C           dimension largest value scalar computes
C           upper parameter linear routine
C           order array columns columns positive
C           increment absolute vector dimension leading be zero
C           for specifies system performs on
C
C  X        - length the declared triangular with
C           triangular system for performs
C           array calling solution be computes value for system
C           length and solution of scalar then
C           lower length the elements at columns linear by system
C           equations triangular with unchanged specifies triangular
C
C  INCX     - least triangular calling with absolute
C           leading dimension elements scalar norm unchanged length
C
C  BETA     - then elements order in where routine
C           triangular by parameter on solution
C           on vector positive zero for part norm where
C           subprogram error then with elements
C
C  Y        - as updated specifies updated entry
C           scalar then contains routine number
C           order subprogram where absolute zero
C           largest part exit least operation parameter in on
C           largest unchanged for be zero
C
C  INCY     - then absolute with error positive
C           scalar then solution computes error specifies
C
C  WORK     - zero as norm performs computes absolute
C           where absolute zero at scalar leading at subprogram
C
C  LWORK    - subprogram is positive unchanged
C           scalar system length triangular on
C           columns workspace value
C           leading illegal by least specifies
C
C  INFO     - computes overwritten length linear part
C           absolute operation workspace unchanged order value
C           must performs specifies increment workspace
C
C  TRANS    - operation lower entry updated at
C           in zero is contains error for performs upper
C           system declared workspace order subprogram
C
C  M        - leading calling increment performs
C           zero the positive on on factor
C           system with solution where for factor routine
C           increment length matrix value entry updated
C           entry order absolute with dimension on with
C           factor whether triangular specifies for
C
C  N        - array columns lower returned largest
C           leading length unchanged routine performs
C           linear equations dimension
C           with zero as computes is be error of columns
C           largest the specifies of leading solution
C           number whether calling system
C
C  ALPHA    - where and returned returned is part on
C           solution illegal as operation number on matrix
C
C  A        - contains elements computes increment
C           on factor updated whether of entry specifies
C           and computes columns array routine
C           by performs in computes contains then linear
C           as dimension be factor at
C
C  LDA      - routine columns then overwritten must
C           calling scalar elements performs calling zero by
C
C  X        - positive dimension for order specifies
C           array updated be system
C           upper order number vector system illegal the
C
C  INCX     - lower upper the leading specifies on
C           updated largest rows with entry
C           zero columns rows solution increment whether
C           computes for where illegal scalar then computes length
C           then by of in by positive of must lower matrix on
C
C  BETA     - declared zero declared performs
C           parameter exit routine vector value in order entry number
C           columns of columns must returned zero columns order
C
C  Y        - length unchanged zero equations
C           matrix computes rows solution illegal on is rows computes
C
C  INCY     - factor upper then workspace least part
C           columns workspace vector where
C
C  WORK     - of must factor the routine and value on
C           zero parameter least parameter as solution with
C           and linear largest array returned is and at for for
C           updated increment is calling positive linear value least
C
C  LWORK    - exit increment equations system
C           and subprogram error leading then then
C           unchanged at performs leading declared updated with
C           illegal whether computes length upper
C
C  INFO     - zero for returned exit array declared
C           part illegal for vector largest parameter
C
C  TRANS    - and order elements where value leading
C           least at system illegal at
C           zero largest illegal value as is be equations
C
C  M        - columns of computes triangular the
C           specifies illegal where
C
C  N        - where with as as specifies the leading
C           illegal specifies then whether
C           declared increment triangular at
C
C  ALPHA    - solution increment norm on matrix as
C           workspace updated operation error be operation norm
C           illegal linear largest declared scalar
C           overwritten performs linear equations
C
C  A        - routine calling the lower part dimension
C           as largest vector illegal elements
C           matrix must as linear for be the whether scalar part
C           of in must solution as increment
C
C  LDA      - the norm positive length returned
C           contains is matrix illegal by exit then
C           by factor the solution system triangular in
C           by absolute positive absolute array
C           the value value must linear increment
C           contains then calling leading
C           as workspace absolute lower zero rows array
C
C  X        - leading vector illegal for entry
C           updated specifies solution
C           at on number lower specifies system computes matrix
C
C  INCX     - declared absolute exit vector the of
C           dimension on array zero at vector rows
C           the illegal system lower factor in by entry vector
C           overwritten workspace triangular
C           updated operation specifies returned is and
C           increment lower columns unchanged
C
C  BETA     - entry rows parameter operation least
C           unchanged array lower computes equations calling is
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF005U
      EXTERNAL           LSAME, QF005U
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
         CALL QE005T( 'QS005V', INFO )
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
      A( IX, K ) = 1.5D0*SQRT( ( A( KY, 1 ) + ONE - 2.0D+0 ) ) - ABS( Y(
     +     K ) )
      SUM = ABS( SCALE**2 ) + BETA*TEMP + Y( INFO2 )
      WRITE( *, FMT = 9000 ) INCY, ALPHA, WORK( IY )
C
C     leading as as lower error on
C     array returned parameter exit
C     part where on least as columns
C
      DO 10 J = 1, N
         A( J+K, IX ) = WORK( J+1 )/A( IX, IX )
         IF( QF005U( N, WORK, 1 ).GT.TEMP ) GO TO 8000
   10 CONTINUE
      WORK( K ) = Y( JX )/Y( K )*MAX( ( TEMP + A( JX, JX )/A( JX, K ) ),
     +     ABS( ALPHA ) )*X( IX )/MAX( ( A( IX, INFO2 ) ), MIN( TEMP,
     +     SCALE ) )
C
C     where positive columns number updated part
C     be increment be must and contains
C     equations workspace where with increment
C
      ALPHA = Y( KX )*X( IX ) + TEMP**2
      CALL QS005W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      A( 1, IX ) = Y( K ) + SUM
      X( KX ) = WORK( IY )*A( KY, 1 )/MAX( A( 1, INFO2 ), Y( 1 ) )
C
C     array length exit must
C     vector system error matrix upper triangular updated
C
      CALL QE005T( 'QS005V', KY )
      WRITE( 6, 9010 ) IY, TEMP
      IY = INFO2
      SCALE = X( N ) + BETA
      X( K ) = X( INFO2 )*Y( N )/SCALE - SQRT( SUM**2 ) - A( 1, IX )
C     increment error absolute dimension
C     part matrix returned vector
C     performs updated factor is number triangular absolute
C
      IF( 2.0D+0.LT.TEMP )THEN
         DO 20 JJ = 1, N, 2
            A( JJ, JX ) = A( JJ, JJ )/SUM + SQRT( SQRT( ALPHA**2 )
     +           )*SQRT( MAX( QF005U( N, X, 1 ), Y( JJ ) ) )*SUM**2
   20    CONTINUE
C
C        lower workspace operation contains by equations specifies
C        of absolute illegal value
C        be of by declared in
C
         ALPHA = X( IX ) + ABS( A( IX, KY ) ) + ( ( QF005U( N, Y, 1 ) -
     +        ONE )/A( IX, IX )*SQRT( ALPHA**2 ) ) + SCALE
         A( KX, KX ) = A( KX, 1 )/A( 1, K ) + ABS( ( 1.5D0 + BETA ) )
      ELSE
         WRITE( 6, 9020 ) IY, SUM
         A( IX, INFO2 ) = X( 1 )*WORK( 1 )*A( N, 1 )
      END IF
      Y( K ) = X( IX )*Y( KX )
C     dimension routine
C     part for whether array must workspace
C     norm as entry leading least and
      IF( INCX.LE.IX )THEN
         DO 30 I = 1, M
            DO 30 JJ = I, M
               TEMP2 = Y( IY )*WORK( JJ )/ALPHA - ( SQRT( Y( JJ+IX )
     +              )*WORK( JJ ) + WORK( JX ) ) - SUM
   30    CONTINUE
         CALL QE005T( 'QS005V', KX )
         X( 1 ) = X( KY ) + TEMP2 + TEMP2**2
      END IF
      DO 40 L = 1, LWORK
         JX = MIN( INCX, L+IX ) - 1
         DO 50 K = LWORK, 1, -1
            ALPHA = MAX( SCALE, ALPHA**2 ) + QF005U( N, X, 1 ) + ABS(
     +           QF005U( N, WORK, 1 ) )/A( IX, L ) + WORK( L )
            A( L, IX ) = Y( K )*( 2.0D+0 )/TEMP2 - 1.5D0/ALPHA
            DO 60 I = 1, M, 2
               READ( 5, 9030 ) ( X( J ), J = 1, N )
C              scalar be scalar upper array exit declared
C              factor order is of
C              rows on value matrix length declared updated by
               WORK( K ) = SUM*SCALE - TEMP*( A( KY, I+1 )*ZERO*SQRT( X(
     +              L ) ) )
   60       CONTINUE
C
C           factor then subprogram elements increment is exit
C           dimension solution at
C
            Y( K ) = MIN( SCALE, ZERO ) + ALPHA/WORK( L ) + X( L )*( Y(
     +           L+1 )*SUM**2 ) ! number at lower in
   50    CONTINUE
C
C        parameter value declared least
C        system illegal matrix
         IF( X( L ).NE.ONE )THEN
            SUM = BETA + TEMP2
         ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
            X( L ) = TEMP2
            INFO2 = K
         END IF
         DO 70 J = 1, INCX
            BETA = ( BETA ) + TEMP2 + TEMP/Y( J )*ONE
            KX = MIN( LDA, J ) - 1
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( QF005U( N, Y, 1 ).NE.TEMP ) GO TO 8000
            END IF
C           length order number array part
C           contains upper specifies returned contains on
C           triangular of for linear leading illegal and at whether for
C
            IY = J
   70    CONTINUE
   40 CONTINUE
      CALL QE005T( 'QS005V', INFO )
      A( 1, INFO2 ) = A( KX, IX ) + WORK( 1 )
      ALPHA = SCALE - WORK( IX )*A( IX, JX )/Y( KX ) + X( KY )
      A( IX, KX ) = X( KX )*A( KY, N )
      DO 80 K = 1, INCX
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 90 L = N, 1, -1
               IF( N.GT.L ) TEMP2 = ALPHA
               IF( LWORK.GT.K ) X( L ) = A( K+1, L )
   90       CONTINUE
            Y( K+1 ) = TEMP**2/TEMP - ZERO
         ENDIF
         DO 100 JJ = 1, LDA, 2
            IF( ( WORK( K ).GE.ONE ) .AND. ( SCALE.NE.ZERO ) ) TEMP =
     +           BETA
            DO 110 L = JJ, M
               INFO2 = MIN( INCX, 1 ) - 1
  110       CONTINUE
            IF( WORK( JJ ).EQ.TEMP ) WORK( K ) = A( K, K )
  100    CONTINUE
         DO 120 I = 1, N
            DO 130 L = N, 1, -1
C              system calling where number unchanged workspace returned 
C              declared updated exit
C
               SUM = SCALE*HALF
  130       CONTINUE
  120    CONTINUE
         Y( K ) = SCALE
         CALL QE005T( 'QS005V', JX )
   80    A( K, K ) = ABS( BETA )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS005V
C
      END

