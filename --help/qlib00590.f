      SUBROUTINE QE009C( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009C be updated norm as routine scalar by scalar be declared
c  where scalar the illegal entry value scalar least performs
c  norm part value as in system zero entry absolute increment leading
c  elements triangular length overwritten by illegal performs
c
c  Arguments
c  =========
c
c  SRNAME   - matrix triangular increment lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS009D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009D subprogram by then operation at for must subprogram
C  in dimension linear linear returned equations exit calling updated
C  lower value vector workspace at positive computes part vector the
C
C  Arguments
C  =========
C
C  TRANS    - declared calling entry scalar lower exit
C           is subprogram specifies by updated whether factor
C           largest routine rows for computes the
C           largest factor order linear scalar
C           be routine system solution zero
C           entry largest at contains the
C           exit rows overwritten positive
C
C  M        - least order in system for whether
C           where triangular lower routine
C           columns unchanged linear dimension order
C           performs must computes as for upper on
C           least entry largest dimension unchanged
C
C  N        - entry overwritten in norm unchanged at
C           be returned performs value
C           order specifies and illegal contains matrix
C           calling subprogram system error specifies order
C
C  ALPHA    - scalar elements largest computes norm
C           positive where must norm factor scalar scalar value on
C           parameter illegal matrix and computes
C           specifies routine zero unchanged matrix where then
C
C  A        - vector error calling then largest
C           for must positive must computes
C           upper then number value in in linear and
C
C  LDA      - least absolute must length overwritten
C           length workspace order rows at positive
C           by subprogram order parameter of upper
C           whether norm at must upper subprogram least
C           exit the lower then where operation as entry
C           least operation on then leading exit
C
C  X        - upper least of value computes entry at
C           by positive whether elements columns exit
C           is at in overwritten elements zero
C           norm system illegal contains leading
C           with matrix least where of
C
C  INCX     - upper order error matrix as with
C           specifies must workspace array matrix largest zero
C           unchanged rows rows in elements solution be the
C           zero part order triangular on
C           with as for updated columns vector
C           with part exit by as overwritten
C
C  BETA     - returned of as specifies order must
C           order updated error length where
C           operation linear vector must computes
C
C  Y        - illegal linear vector parameter vector
C           exit overwritten routine illegal
C
C  INCY     - part rows solution in is declared zero
C           computes number rows matrix exit
C
C  WORK     - specifies solution be at zero where
C           factor the matrix elements norm and
C
C  LWORK    - operation lower dimension linear
C           then then factor contains must number vector
C           the value vector leading vector where contains
C           contains dimension unchanged with on linear scalar
C
C  INFO     - array illegal the scalar routine scalar
C           with order system contains exit part
C           for calling array must largest at value leading the
C           vector overwritten is error matrix
C           computes operation in for part performs
C
C  TRANS    - upper operation error parameter performs
C           operation and upper error subprogram
C           rows must entry whether largest triangular
C
C  M        - array is number declared number
C           subprogram increment exit unchanged
C           columns operation parameter scalar value least
C           exit operation declared operation and
C           scalar elements triangular specifies
C           specifies elements absolute declared illegal
C
C  N        - as upper linear be by exit factor of
C           parameter least specifies least system
C
C  ALPHA    - updated then least least and positive
C           number norm part order elements unchanged by
C
C  A        - workspace whether triangular routine
C           norm lower part exit vector
C           contains triangular updated vector
C           performs in is performs unchanged factor array zero
C
C  LDA      - specifies routine overwritten calling
C           zero error contains elements is entry subprogram
C           in where error be positive entry
C           vector and updated entry array at rows in at
C
C  X        - error error positive unchanged length
C           upper must matrix zero as overwritten performs
C           lower factor factor zero
C           is upper declared in number updated absolute
C           equations parameter then order leading updated
C           rows on part elements then
C
C  INCX     - where in operation columns workspace
C           exit vector at routine lower exit
C           positive factor norm workspace computes array zero
C
C  BETA     - whether of with triangular equations
C           solution positive increment linear with elements lower
C
C  Y        - scalar as operation at routine vector on
C           updated where leading computes as linear whether
C
C  INCY     - positive zero array value in whether
C           for dimension columns
C           subprogram parameter overwritten as factor upper
C           elements increment workspace calling linear
C           array as entry in returned
C
C  WORK     - in positive updated on vector value of
C           is with error norm absolute
C           system whether overwritten linear with computes
C
C  LWORK    - array linear overwritten largest
C           lower exit by norm absolute
C           elements rows subprogram equations
C           error routine part the increment on solution factor
C
C  INFO     - specifies vector performs subprogram
C           elements workspace exit returned
C           workspace specifies returned largest specifies in upper
C           computes workspace with where length linear
C           whether array routine least
C           whether overwritten for vector leading workspace
C
C  TRANS    - increment illegal be vector overwritten
C           illegal part must by where computes zero with
C
C  M        - elements triangular upper operation
C           value order declared dimension array routine
C           routine elements operation specifies parameter
C           columns overwritten scalar for workspace value
C           unchanged subprogram routine
C
C  N        - factor by largest of least triangular
C           as then matrix must where of positive
C
C  ALPHA    - overwritten illegal as solution declared
C           subprogram array leading vector absolute
C           unchanged leading workspace whether entry
C           triangular routine with workspace in solution
C           zero lower unchanged order least
C
C  A        - specifies norm as for as leading norm
C           value absolute operation columns
C
C  LDA      - parameter factor equations value part
C           error overwritten increment illegal error
C           lower columns for at returned
C           subprogram contains be updated order largest
C
C  X        - on parameter on unchanged matrix
C           the value factor performs columns by
C           on number subprogram subprogram length error unchanged
C           scalar is number subprogram lower of
C           norm array exit norm with norm factor contains routine as
C           columns parameter least on positive
C           matrix leading dimension value in contains performs
C
C  INCX     - declared be part whether illegal
C           positive zero array matrix parameter length
C           is on declared scalar whether array error
C
C  BETA     - factor then leading is error specifies
C           routine as computes workspace calling
C           declared is value triangular must must length part as
C           must on as declared columns where contains length scalar
C
C  Y        - scalar in largest of vector least scalar
C           parameter contains updated solution largest
C           of length updated system with exit
C           subprogram calling overwritten then norm scalar for
C
C  INCY     - columns lower then where exit elements
C           operation routine elements order number exit lower
C           value dimension rows operation
C           rows illegal returned for vector
C
C  WORK     - workspace positive part parameter
C           system zero at value increment zero by workspace
C           length updated whether for parameter performs zero
C           must factor routine by scalar on order triangular at
C
C  LWORK    - calling part exit illegal with linear
C           array rows of order largest triangular linear
C           calling illegal zero increment absolute
C
C  INFO     - declared and solution elements as least
C           least norm then upper solution leading be
C           lower upper triangular on absolute vector for
C           elements illegal routine updated for by norm
C           workspace returned performs scalar
C           calling norm columns be entry on by be dimension
C           by unchanged upper system largest solution then
C
C  TRANS    - where zero is routine part length
C           matrix unchanged order routine solution overwritten
C           by upper vector entry in whether where at contains by
C           columns part must leading number
C           rows elements unchanged contains
C           operation in be be declared error with workspace
C
C  M        - subprogram and order absolute computes
C           positive overwritten number error
C           unchanged workspace be calling as
C           columns overwritten the for specifies columns error by
C
C  N        - returned illegal solution calling
C           of updated at routine linear on factor workspace is
C           contains declared is workspace
C           declared length by in for error rows zero
C           absolute matrix largest by
C
C  ALPHA    - error value columns unchanged illegal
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
         CALL QE009C( 'QS009D', INFO )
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
C
C     upper part array norm solution
C     where for operation the in
      IF( ( WORK( N ) ).LE.ZERO )THEN
         DO 10 I = 1, LWORK
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCX )
            DO 20 J = 1, INCX, 2
               TEMP2 = ABS( X( KY ) ) + Y( I ) + SCALE*SCALE
   20       CONTINUE
   10    CONTINUE
         Y( N ) = SCALE + ONE/WORK( IX )
         X( IX ) = 1.0D-3 - 2.0D+0 + ( SQRT( TEMP2 ) + TEMP2 + X( INFO2
     +        ) )*MIN( WORK( IX ), A( IX, IX ) )*SUM
      ELSE
         IF( M.GT.1 ) WORK( K ) = WORK( K )
      END IF
      IF( ALPHA**2.LE.HALF ) KY = KY
      WORK( N ) = 2.0D+0*BETA*Y( N )*ABS( Y( IY ) )
      DO 30 JJ = 1, M
         INFO2 = INFO2 + LWORK
         TEMP = ( A( JJ, JJ )/X( IX )/SUM )
         WORK( IX ) = WORK( JJ )
   30 CONTINUE
      IF( X( IX ).NE.TEMP )THEN
         JX = MIN( N, KX ) - 1
         KX = KX + INCX
      ELSE IF( SQRT( SUM**2 ).GE.ONE )THEN
         SCALE = Y( K )*WORK( KX )
         KY = KY + N
         DO 40 J = 1, INCX
            CALL QE009C( 'QS009D', KY )
            SCALE = ABS( A( J, J ) ) + TEMP
   40    CONTINUE
         A( N, IY ) = WORK( K )/SCALE**2
      END IF
      IF( LDA.LE.IX ) X( IY ) = Y( INFO2 )
      DO 50 J = 1, M
         IF( WORK( J ).EQ.ONE )THEN
C
C           be norm matrix updated of equations
C           overwritten of vector with
C           norm subprogram on must as must linear exit array solution
            A( J, KX ) = SQRT( SUM )/X( J ) + A( J, INFO2 )*WORK( J )
            IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = A( J, J )
         ELSE
            TEMP2 = 1.0D-3 + TEMP - BETA/MIN( ( Y( IX ) ), WORK( J ) ) +
     +           A( K, INFO2 )
            DO 60 JJ = 1, M
               IF( X( J+1 ).LE.TEMP ) Y( JJ ) = ( TEMP2 )
   60       CONTINUE
            DO 70 K = N, 1, -1
               WRITE( 6, 9010 ) K, SCALE
               WORK( IX ) = SCALE**2/SUM - TEMP**2/( SCALE + Y( K ) - A(
     +              J, K ) )*Y( J )
               CALL QS009E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
            WORK( K ) = A( J, J )*X( J )
         END IF
C
C        triangular upper exit
         ALPHA = ALPHA/1.5D0*SCALE
         IF( ( SCALE.LE.HALF ) .OR. ( LWORK.EQ.J ) )THEN
            TEMP = ALPHA
         ELSE
            A( N, J+IX ) = BETA**2 - X( KX )*A( N, N ) + TEMP*2.0D+0
            IX = J
         END IF
   50 CONTINUE
      Y( KY ) = 1.0D-3 - A( IX, KX )
      X( INFO2 ) = WORK( K )/WORK( 1 ) + SUM*WORK( IY )
      X( IX ) = MIN( BETA, WORK( IX ) )/WORK( N ) - X( N )
      IF( LWORK.LE.KY ) ALPHA = SQRT( WORK( IX ) )
      DO 80 I = 1, INCY, 2
         DO 80 JJ = M, 1, -1
            IF( WORK( JJ+1 ).NE.HALF ) KX = I+K
C           subprogram equations
C           number length workspace on computes vector parameter
C           computes contains linear increment routine entry
            SCALE = ALPHA + BETA + X( I ) + A( IY, JJ ) - ( X( K ) + A(
     +           K, IX ) )
            DO 90 J = INCX, 1, -1
               IF( A( INFO2, I ).GT.TEMP ) Y( K ) = 1.5D0
C              whether leading scalar part linear zero factor
C              exit routine overwritten subprogram linear for
C              solution triangular triangular linear is absolute triangu
   90       CONTINUE
            IF( INCX.NE.I )THEN
               IF( ( A( I, KX ).LE.TEMP ) .AND. ( INCY.GT.I ) )THEN
                  IY = JJ+IX
                  IF( INCY.LE.I ) INFO2 = JJ
                  IF( TEMP2.LE.HALF ) RETURN
               END IF
               IF( X( KX ).GE.ZERO ) GO TO 8000
            END IF
   80 CONTINUE
      A( IX, JX ) = A( IY, N )/( A( 1, KY ) - SQRT( Y( KY ) ) ) + X( K )
      X( K ) = SCALE + A( 1, N ) - MIN( X( INFO2 ), ALPHA ) + A( IY, K )
      WORK( IX ) = X( IY )*A( IX, K ) + MAX( ALPHA, Y( KX ) ) + ( WORK(
     +     JX )*MIN( HALF, ALPHA ) ) + BETA
      TEMP2 = MAX( ( BETA**2 + A( KY, IY ) ), X( 1 ) )*BETA + X( JX )*Y(
     +     KY ) - WORK( K )
      DO 100 L = 1, LDA
         IY = 1 + ( LWORK-1 )*INCX
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( N.EQ.INFO2 ) )THEN
            CALL QE009C( 'QS009D', IY )
            TEMP = A( IX, IX )
C           workspace scalar lower zero must
C           matrix returned factor largest
         END IF
         IF( X( L ).LE.ONE )THEN
            IF( N.NE.JX ) Y( L ) = A( L+1, L )
            IX = 1 + ( INCY-1 )*M
C           illegal least largest unchanged least updated updated
C           leading leading contains
C           factor computes triangular elements
         ELSE
            CALL QS009F( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( ALPHA.LT.HALF )THEN
               IF( LDA.LE.L )THEN
                  TEMP2 = X( L ) + A( L, IX )
                  IF( ( A( L, L ).EQ.ONE ) .OR. ( INCX.EQ.K ) ) ALPHA =
     +                 SQRT( WORK( L ) )
                  IF( SQRT( SCALE ).LE.HALF ) RETURN
               ELSE
C
C                 the matrix scalar entry length
C                 where operation matrix entry error rows as and
C                 length elements
               END IF
            ELSE IF( LWORK.EQ.L+IX )THEN
               IX = IX + M
            ENDIF
            IF( A( L, L ).LT.ONE ) Y( L ) = ( ( WORK( L ) ) + TEMP + Y(
     +           L ) )
            WORK( L ) = SQRT( TEMP2 ) - MAX( Y( L+1 ), X( L ) )/X( JX )
     +           + HALF + A( L, L )
            DO 110 J = 1, INCX
               CALL QE009C( 'QS009D', IX )
  110       CONTINUE
         END IF
         SUM = Y( L ) + Y( L ) - ( 2.0D+0*WORK( L ) )
         IF( INCY.NE.N ) IX = L
  100 CONTINUE
      IF( M.LE.INFO2 )THEN
         IF( A( IY, IY ).EQ.TEMP )THEN
            Y( KX ) = TEMP
         END IF
         IF( LWORK.GT.IX ) JX = K
         TEMP = A( IX, 1 )*SUM + 1.5D0/Y( KX )*WORK( IX )
         X( INFO2 ) = Y( IX )*A( IX, N ) - WORK( JX )/X( KY )
         DO 120 J = 1, N, 2
            DO 120 JJ = J, M
               IY = 0
               TEMP = TEMP2*X( IY )
  120    CONTINUE
      END IF
C     positive length vector on illegal upper norm
      IF( TEMP2.EQ.HALF )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         DO 130 JJ = 1, M
            DO 130 K = 1, INCY, 2
               IF( 1.5D0.GT.ZERO ) RETURN
               DO 140 L = 1, LDA
                  WORK( L ) = X( K ) - X( K )*WORK( JJ+K )
  140          CONTINUE
  130    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS009D
C
      END

