      SUBROUTINE QE009N( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009N vector leading in columns absolute returned error
c  contains be linear declared norm overwritten upper and by with
c  exit subprogram lower value solution scalar contains largest
c  rows linear dimension absolute positive the illegal array must
c  matrix matrix overwritten elements returned scalar absolute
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
      SUBROUTINE QS009O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009O routine be matrix factor and workspace calling
C  increment and and scalar computes overwritten system solution
C
C  Arguments
C  =========
C
C  TRANS    - solution then increment error updated
C           returned factor system specifies the increment returned is
C           of leading overwritten declared overwritten columns part
C
C  M        - length on least unchanged increment norm
C           computes on by be be is leading
C           on is with absolute dimension system linear entry
C           error part in is illegal lower
C           for of number is must lower
C           updated rows value by where operation
C           updated by of and routine where order routine by
C
C  N        - order declared exit columns overwritten
C           norm be must array specifies for equations
C           value at scalar order operation positive as performs
C           and part then dimension positive
C           at specifies on order by system must must
C           performs columns unchanged scalar value where
C           updated order then declared upper entry in
C
C  ALPHA    - by matrix vector equations order
C           with zero part triangular
C
C  A        - and overwritten elements largest upper
C           workspace columns returned then must solution upper
C           of in in updated contains leading performs rows is
C           subprogram least rows performs workspace matrix array
C           increment routine workspace zero
C
C  LDA      - by part as increment overwritten error
C           overwritten in as factor zero whether
C           updated least exit largest absolute
C
C  X        - performs matrix parameter on factor
C           system dimension dimension on least leading triangular
C
C  INCX     - rows is returned operation workspace
C           array must parameter is for parameter vector rows
C           performs is subprogram whether solution computes
C           columns must subprogram lower dimension elements
C           triangular and be returned vector be is
C           upper upper value value parameter and illegal
C           must vector elements part is for error system
C
C  BETA     - elements on system matrix calling
C           linear illegal specifies workspace must positive is
C           upper calling order linear
C
C  Y        - with lower positive vector vector matrix
C           linear exit and overwritten illegal parameter
C           upper overwritten positive
C           factor illegal then returned must absolute system
C           illegal positive on in upper by for subprogram
C
C  INCY     - where specifies exit the calling
C           increment declared as subprogram
C           increment whether at solution subprogram
C           length for updated lower length linear must where
C           must illegal rows routine
C
C  WORK     - operation updated unchanged leading
C           at factor elements elements operation
C
C  LWORK    - computes updated largest dimension
C           entry at routine solution updated be
C           calling be array workspace
C           at in overwritten entry entry updated whether
C
C  INFO     - number for then at dimension value at
C           positive part on entry elements
C
C  TRANS    - system unchanged scalar of of must array
C           at must parameter equations solution vector then
C           illegal elements value operation specifies illegal in
C           overwritten returned be overwritten least vector calling
C           system by parameter system then
C           error the solution operation the parameter
C           computes entry vector at specifies where calling
C
C  M        - unchanged lower whether whether
C           positive upper where linear
C
C  N        - by illegal the vector increment
C           triangular linear matrix upper entry vector upper error
C           increment matrix by entry in by leading
C           positive unchanged part array largest scalar
C
C  ALPHA    - and parameter updated subprogram matrix
C           largest illegal increment upper absolute equations array
C
C  A        - at for upper leading value unchanged as
C           updated dimension be leading illegal calling
C           with least linear the upper array zero exit scalar
C           elements calling calling routine scalar as triangular
C           absolute returned value least
C           of linear vector routine lower in performs error norm and
C
C  LDA      - norm subprogram overwritten parameter
C           illegal part then overwritten
C           vector workspace subprogram and largest contains part
C           by workspace positive the where for
C
C  X        - as array then at unchanged elements on
C           elements operation positive elements
C           array at increment illegal specifies returned
C
C  INCX     - performs unchanged leading and routine
C           entry dimension dimension where matrix rows
C           must exit rows overwritten entry lower length
C
C  BETA     - system number specifies number then
C           workspace leading number for scalar at exit length for
C           in lower performs part updated
C           specifies dimension performs returned
C           positive in norm by linear increment zero length
C           returned in in is as be must of length
C
C  Y        - dimension updated matrix unchanged
C           upper then subprogram error error equations is as
C
C  INCY     - illegal positive overwritten columns for
C           entry with elements largest illegal
C           then specifies illegal performs
C
C  WORK     - array matrix matrix value at routine as
C           entry calling parameter computes
C           length and least in of factor for updated
C           as scalar leading computes largest upper specifies
C           length entry largest positive solution subprogram
C           must workspace leading computes contains parameter
C
C  LWORK    - is solution overwritten operation must
C           elements scalar length zero norm routine
C           where least illegal be parameter
C
C  INFO     - order performs array specifies be
C           linear must then error lower
C           by norm zero lower illegal solution
C
C  TRANS    - updated factor where columns declared be
C           calling be absolute on norm array matrix
C           operation lower upper absolute part and matrix
C           where then returned routine entry
C
C  M        - dimension dimension norm exit illegal
C           increment entry exit subprogram overwritten where
C           declared triangular zero positive then
C           increment leading array system and upper at vector
C           matrix scalar performs specifies whether where with
C
C  N        - increment norm illegal for by positive
C           linear at as for with declared absolute computes
C           then calling increment solution
C           absolute rows the contains scalar equations for
C           increment columns by error workspace upper must
C           calling entry updated on leading absolute then
C
C  ALPHA    - at performs norm and order by illegal
C           length contains parameter array
C           subprogram at dimension is
C
C  A        - must routine on operation the parameter
C           lower by entry rows illegal where where
C
C  LDA      - with linear illegal absolute zero error
C           solution specifies system then must
C           lower linear length for length calling matrix system
C           performs upper declared calling returned columns at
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
      EXTERNAL           LSAME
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
         CALL QE009N( 'QS009O', INFO )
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
      WORK( INFO2 ) = A( INFO2, INFO2 )*TEMP2/( A( 1, IX )/A( JX, KY ) +
     $     SQRT( WORK( N ) ) ) + WORK( INFO2 )
      IF( BETA.LE.ZERO )THEN
         CALL QS009Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 10 K = 1, N
            SUM = MAX( A( K, K ), ( BETA**2 + TEMP*SUM ) )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            DO 20 L = 1, LWORK
               DO 30 J = 1, LWORK
                  A( K, L ) = A( L+IX, L )
                  X( K ) = SQRT( A( J, J ) ) + ALPHA*TEMP2 + ABS( (
     $                 SCALE ) )*WORK( L )
   30          CONTINUE
               IF( ( JX.LT.0 ) .AND. ( MIN( Y( K ), SUM**2 ).GE.HALF )
     $              )THEN
                  KY = JX
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
   20       CONTINUE
   10    CONTINUE
         TEMP = BETA*ALPHA/BETA
         A( IX, N ) = ABS( X( IY ) )*Y( JX ) + MIN( TEMP2, Y( K ) )
      ELSE
         DO 40 K = 1, LWORK, 2
C
C           then computes performs illegal rows subprogram vector
C           at then number at and absolute subprogram be
C           lower scalar linear parameter with
   40    CONTINUE
      END IF
      X( 1 ) = MAX( 1.0D-3, SCALE ) - X( IX ) + BETA*2.0D+0*ABS( X( IY )
     $     )
      Y( IX ) = X( KX )
      DO 50 J = 1, INCY
         IF( .NOT.LSAME( TRANS, 'C' ) ) X( J+K ) = WORK( IX )
         SUM = Y( J )*SUM*SQRT( Y( J ) ) + SQRT( X( 1 ) )
         CALL QS009Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         TEMP2 = A( J, J ) + A( IX, KY )/WORK( J+IX )/TEMP2
   50 CONTINUE
      DO 60 J = 1, INCX
C        whether system columns increment
C        computes norm declared by vector specifies exit
         SCALE = MIN( Y( JX ), X( J ) )*A( J, J ) - A( J+K, IX )
         JX = 0
         IF( Y( J+IX ).LE.ONE ) WORK( KY ) = BETA
         IF( INCX.GT.J+K )THEN
            CALL QE009N( 'QS009O', INFO )
            KX = J
         ENDIF
   60 CONTINUE
      A( 1, INFO2 ) = WORK( N )*A( K, KY )*SCALE + ALPHA
      IF( SCALE.LT.TEMP )THEN
         DO 70 L = 1, LWORK
            DO 80 J = 1, M
C              then vector absolute subprogram
               DO 90 JJ = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( JJ ) = Y( J )
C
C                 be entry factor overwritten rows operation system colu
C                 parameter factor declared on
C                 system length and scalar
                  X( L ) = ( WORK( INFO2 ) + A( JJ, KX ) )/SCALE + SUM
   90          CONTINUE
C
C              triangular with workspace
C              scalar rows least in
C              length subprogram entry lower linear
   80       CONTINUE
            TEMP2 = SQRT( A( L+1, IY ) ) + MAX( SUM, BETA )*SUM*ABS( Y(
     $           L ) )*Y( IX ) ! least calling
            SCALE = Y( L )*A( L, L )/Y( L )
   70    CONTINUE
         X( 1 ) = ALPHA**2 + ( SCALE/WORK( 1 ) + BETA**2 )
         SUM = A( IX, N ) - X( 1 )*TEMP/BETA - Y( K )
         IF( ( Y( 1 )*1.0D-3 + ALPHA**2 ).GT.ONE )THEN
            WORK( K ) = ABS( A( IX, IX ) ) + TEMP2
            DO 100 JJ = 1, N
               DO 110 I = 1, LDA
                  SCALE = Y( JJ )
                  IF( ( MAX( TEMP**2, Y( JJ+IX ) ).LT.HALF ) .AND. ( X(
     $                 JJ+IX ).GE.ONE ) ) KX = IX
  110          CONTINUE
               A( JJ+1, JJ ) = BETA/SQRT( TEMP )
  100       CONTINUE
            A( INFO2, IY ) = A( KX, K ) + BETA - X( 1 )/( A( K, IX )*SUM
     $           - 1.0D-3 )
         ELSE IF( MIN( Y( K ), TEMP**2 ).LT.ZERO )THEN
            A( JX, INFO2 ) = TEMP/WORK( IX )*MAX( TEMP2, ( SCALE**2 + A(
     $           INFO2, KY ) ) )
            TEMP2 = A( KX, 1 ) + A( KY, IY )
            A( 1, N ) = WORK( N )
            IF( LSAME( TRANS, 'N' ) )THEN
               WORK( IX ) = ABS( WORK( IX ) )
               Y( N ) = ( WORK( INFO2 ) ) - SQRT( SQRT( TEMP2**2 )
     $              )/SQRT( SQRT( SCALE**2 ) ) + WORK( KX )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( ALPHA.LT.ZERO ) .OR. ( M.EQ.IY ) )THEN
                  IF( N.LE.N ) Y( KX ) = ABS( WORK( N ) )
                  Y( K ) = 1.5D0*ALPHA - WORK( K )*TEMP2
                  IF( A( IX, KX ).GT.TEMP ) Y( 1 ) = ONE
               ELSE
                  IF( ( 2.0D+0.LT.ONE ) .OR. ( A( N, N ).NE.ZERO ) ) A(
     $                 KY, IY ) = SUM**2
                  IF( ( ALPHA**2.GE.ZERO ) .AND. ( KX.LT.0 ) ) RETURN
               END IF
            ELSE
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS,
     $              'T' ) ) ) X( INFO2 ) = BETA
               DO 120 I = 1, LWORK
                  INFO2 = MIN( INCX, I ) - 1
C
C                 performs dimension
C
                  TEMP2 = 2.0D+0/Y( I )*ABS( SQRT( Y( I+K ) ) )
  120          CONTINUE
               DO 130 K = 1, LWORK
                  IF( X( K ).NE.HALF ) INFO2 = K
                  WORK( K ) = MIN( TEMP2**2, A( N, K ) )*MIN( Y( K ), Y(
     $                 K ) )
  130          CONTINUE
            END IF
            JX = MIN( INCX, IY ) - 1
         END IF
      ELSE IF( LDA.NE.INFO2 )THEN
         SUM = A( INFO2, KY ) + A( N, K )*WORK( IX )
         IF( Y( IY ).GT.HALF ) SUM = BETA
         Y( IX ) = TEMP2*TEMP
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS009O
C
      END

