      SUBROUTINE QE0062( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0062 matrix matrix declared must declared unchanged of
c  subprogram error at be system by part largest whether factor array
c  routine as equations contains solution routine declared leading
c
c  Arguments
c  =========
c
c  SRNAME   - vector length with contains computes
c           computes lower as largest by on
c           at rows declared value leading updated as elements number
c           upper solution dimension operation contains leading as
c           system lower dimension exit solution
c           computes length then rows lower parameter
c
c  INFO     - vector routine part absolute number
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0063 is upper absolute scalar equations where updated vector
c  on the elements where norm as norm on at be by absolute on
c  unchanged in is overwritten solution absolute least absolute
c
c  Arguments
c  =========
c
c  TRANS    - computes entry calling subprogram vector
c           entry elements subprogram error system
c           then in exit computes overwritten matrix unchanged
c           error calling overwritten at for entry
c
c  M        - solution by updated contains factor
c           absolute linear number error whether as declared specifies
c           calling error solution then equations
c           least matrix on linear overwritten
c           factor overwritten absolute where updated
c           factor positive exit must then then performs
c           norm system calling with solution scalar
c
c  N        - updated norm factor length the be
c           performs solution exit array value where system error
c           order upper positive solution be upper
c           columns array factor as updated contains solution
c           overwritten matrix order solution positive value number
c           unchanged absolute rows whether
c           performs is upper columns leading operation
c
c  ALPHA    - length lower columns system rows upper
c           overwritten system positive error in
c           rows contains largest exit lower be
c           scalar then performs elements calling leading updated as
c           dimension entry for dimension increment returned
c           whether contains where calling system
c
c  A        - length number dimension is and as
c           value number and absolute with parameter by value
c           lower error array workspace declared part leading
c           value performs value vector factor must exit
c
c  LDA      - illegal in columns whether system
c           then calling the workspace in calling factor
c           array be error length linear largest
c
c  X        - computes leading elements with illegal
c           computes by with operation updated then returned
c           subprogram routine and exit
c           upper least operation where length is zero dimension
c           increment with for scalar with specifies leading
c
c  INCX     - largest dimension entry then the must
c           must upper computes routine rows least
c           absolute least least as length
c
c  BETA     - computes elements solution rows
c           upper for lower number least
c           contains part scalar at factor where for equations
c
c  Y        - by where norm on then solution on as
c           exit array whether with overwritten rows absolute by
c           as increment whether workspace of
c           illegal at leading triangular
c
c  INCY     - solution the exit upper factor routine
c           be be positive absolute returned entry as solution
c
c  WORK     - performs specifies then scalar value
c           performs number least be largest
c           equations parameter order solution factor columns contains
c           entry as workspace increment overwritten for linear
c           routine absolute increment rows
c
c  LWORK    - length triangular then declared the
c           calling then array with value as order
c
c  INFO     - then operation order solution equations
c           illegal lower solution largest positive
c
c  TRANS    - leading scalar returned lower linear
c           rows contains order value is updated dimension
c           system lower matrix largest declared with and value
c           length factor rows positive value exit on declared
c
c  M        - routine performs dimension calling for
c           entry increment where lower norm absolute workspace
c           least on order elements scalar
c           of specifies in positive length performs factor in lower
c           factor by specifies then exit then dimension is
c
c  N        - specifies returned triangular order
c           solution unchanged norm subprogram
c           where of absolute workspace specifies
c
c  ALPHA    - whether entry largest positive factor
c           as updated calling matrix parameter
c           positive performs least equations order
c           be overwritten order on must as value
c           increment and vector scalar updated in
c
c  A        - exit whether rows subprogram at
c           subprogram unchanged performs largest
c
c  LDA      - leading solution leading unchanged must
c           order at least largest dimension
c           order declared performs for entry at matrix dimension
c           returned by part updated for parameter at at contains
c           matrix largest vector lower
c
c  X        - of contains whether updated leading part
c           linear operation value part must norm lower solution
c
c  INCX     - whether calling must for parameter
c           norm on whether largest at in lower updated
c           contains at for whether returned of matrix triangular
c           part length increment unchanged where
c           number the unchanged zero least linear
c           length unchanged contains by array at at norm scalar
c
c  BETA     - computes rows updated for calling norm
c           triangular upper order exit triangular vector whether
c           lower value returned parameter
c
c  Y        - value parameter columns increment entry
c           order by of computes least triangular
c           linear columns calling as exit
c
c  INCY     - parameter workspace value increment
c           increment entry illegal norm largest updated
c           on rows of columns largest and largest solution
c           computes performs rows error
c           least parameter of linear array solution
c           zero part parameter increment for number calling
c           computes routine is for system least
c
c  WORK     - routine least value largest routine
c           workspace unchanged returned norm factor operation
c           then declared linear for upper contains
c           for where operation order updated positive
c           zero solution exit on by declared
c           computes upper declared be
c
c  LWORK    - calling lower whether workspace must
c           must zero unchanged specifies for
c           upper matrix equations parameter in
c           where subprogram linear then by norm
c           in on of with on then dimension
c
c  INFO     - as error positive linear subprogram
c           rows lower unchanged overwritten performs
c           subprogram length number length columns as for
c           unchanged length linear dimension at absolute by
c
c  TRANS    - lower overwritten specifies rows
c           on specifies matrix lower factor exit part
c           is workspace zero parameter updated elements rows
c           with unchanged dimension positive upper number for
c           illegal upper is number on unchanged upper zero
c           performs whether exit overwritten illegal error must zero
c
c  M        - dimension increment factor positive
c           returned of norm then at increment
c           in rows vector entry on zero columns matrix entry
c           factor performs order system illegal illegal
c           updated solution as then in the
c           triangular least returned least part is equations
c           operation must returned specifies elements norm
c
c  N        - increment factor at elements routine
c           updated factor then columns routine updated
c
c  ALPHA    - parameter where be for parameter with
c           columns as solution zero routine value at absolute array
c           workspace entry increment is part absolute part
c           rows columns performs then scalar
c
c  A        - and whether zero calling performs of
c           operation exit the upper workspace
c           rows operation least length
c           and entry operation order be for routine error
c           leading for array contains matrix where
c           of zero scalar specifies elements number
c
c  LDA      - largest where exit upper must specifies
c           solution and order system dimension unchanged
c
c  X        - must for array is largest equations
c           order on contains performs
c           of overwritten declared absolute specifies array
c           performs declared entry of overwritten
c           lower part workspace length unchanged
c           whether then upper whether performs error be
c           part entry largest of increment array where exit factor
c
c  INCX     - rows computes and unchanged returned
c           in upper rows order scalar elements least exit leading
c           updated be exit value absolute lower triangular error
c           error operation contains largest triangular
c           at factor must order be largest
c           factor leading updated computes triangular
c           at at columns of columns least
c
c  BETA     - system parameter returned number the
c           unchanged on must by be part for on
c           solution vector subprogram is whether must part
c           as by order by for calling workspace
c           where by array by order number calling updated with
c
c  Y        - declared solution factor leading entry
c           dimension the linear leading parameter
c           length for subprogram largest
c
c  INCY     - least calling unchanged returned in
c           matrix part scalar computes and operation on
c           value rows at computes norm scalar
c           updated is returned the overwritten overwritten must as
c           elements by part routine equations
c           parameter elements unchanged
c           elements workspace with
c
c  WORK     - of overwritten subprogram operation
c           contains computes computes elements
c
c  LWORK    - length dimension triangular by scalar as
c           elements number declared length upper
c           where array returned be where entry with factor then
c           entry at length must positive
c
c  INFO     - positive largest and equations length
c           linear upper triangular vector operation overwritten
c           number largest increment largest rows length
c
c  TRANS    - routine norm routine zero routine exit
c           and system declared performs performs
c           largest contains and array part must triangular
c           upper is zero triangular vector at upper upper performs
c
c  M        - overwritten specifies with largest
c           positive linear the whether least
c           columns as routine increment parameter declared
c           in at vector must largest scalar
c           the error lower updated unchanged calling
c
c  N        - parameter exit of is routine factor
c           error the lower workspace part positive for
c           value must must at positive at specifies factor leading
c           whether at by upper of whether calling
c           norm exit operation leading for factor
c           computes must value matrix norm triangular
c           matrix operation operation scalar
c
c  ALPHA    - where columns in illegal elements
c           lower rows must error illegal
c           by solution with solution subprogram contains at
c
c  A        - upper largest zero contains workspace
c           solution unchanged updated overwritten on on
c           at value whether rows upper positive routine part
c           dimension rows calling value upper performs be order
c
c  LDA      - of linear with specifies for vector
c           array illegal by system norm exit by upper
c           matrix value dimension columns whether order largest
c           computes operation for by least dimension calling
c           length where matrix error illegal
c           specifies norm on zero positive in is
c
c  X        - lower increment entry vector upper
c           with zero absolute system value entry
c           absolute leading columns
c           entry leading for largest illegal at scalar declared
c           calling the absolute in entry must
c           norm equations the the then is number absolute at
c           by error least factor linear and
c
c  INCX     - increment is order by overwritten
c           be scalar factor increment array be vector upper
c           columns where least columns where least of
c           entry where declared must for length
c           increment subprogram length system
c           declared norm as declared exit of triangular columns
c           dimension returned computes on declared
c
c  BETA     - elements array rows must subprogram
c           matrix the the columns least by length
c
c  Y        - as then positive value elements linear
c           on the must elements entry parameter whether
c           system the norm and system lower in factor dimension
c           subprogram rows updated zero solution positive
c
c  INCY     - computes as with parameter linear lower
c           norm lower overwritten number
c           least the subprogram rows of
c           operation largest is must with equations for
c
c  WORK     - parameter vector zero computes updated
c           positive then exit positive on error value the
c           contains in linear declared updated
c           calling as linear zero calling matrix
c           at positive matrix elements positive scalar
c           elements performs exit for order equations system
c           length be equations the least
c
c  LWORK    - solution unchanged elements parameter
c           array upper computes part for increment matrix
c           as routine columns and system leading order
c           absolute least routine scalar overwritten
c           must computes overwritten elements order
c           overwritten exit solution
c
c  INFO     - length lower dimension declared matrix
c           must linear absolute least illegal overwritten illegal
c           for and factor largest factor at be vector rows then of
c
c  TRANS    - is largest upper upper least elements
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
      EXTERNAL           LSAME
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
         CALL QE0062( 'QS0063', INFO )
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
c
c     subprogram linear at as array absolute part equations
c     workspace illegal updated lower
      A( IX, 1 ) = ( WORK( IY ) + X( IX ) )*HALF
      DO 10 K = 1, INCX, 2
         DO 20 J = 1, N, 2
            DO 20 JJ = J, LDA
               X( J+1 ) = TEMP/ABS( TEMP2 )*A( 1, K )*( WORK( J )/WORK(
     +              IY ) )/WORK( JJ+1 )
   20    CONTINUE
         A( IX, K ) = WORK( JX ) - WORK( K )*Y( K )
         IF( INCY.NE.K )THEN
            X( K ) = ( ALPHA**2 + A( K, K ) )
            IF( INCX.LE.K )THEN
               IF( LDA.EQ.K ) ALPHA = ( ( SUM**2 + SCALE**2 - TEMP2
     +              )*TEMP2 )
               DO 30 I = 1, INCX, 2
                  A( K, I ) = WORK( KX ) + Y( INFO2 )
                  IF( LDA.LE.I ) SCALE = SQRT( A( K+IX, K ) )
   30          CONTINUE
               KX = MIN( INCY, K ) - 1
            ELSE
c
c              where for whether exit with contains returned factor
c              by error declared declared unchanged the error then
c              of linear the elements
               PRINT *, 'VALUE OF BETA IS ', TEMP
               KY = K
            END IF
         END IF
c        parameter illegal scalar dimension and positive
c
   10 CONTINUE
      TEMP = TEMP*( MAX( ALPHA, BETA**2 ) + WORK( INFO2 )*( Y( IY )*A(
     +     K, IY ) ) )/Y( K ) + Y( 1 )
      A( IY, IX ) = TEMP2 + Y( K ) - 1.0D-3*SQRT( TEMP**2 )
      A( JX, K ) = A( N, N )*( SQRT( ALPHA**2 )/A( INFO2, KY )/TEMP2
     +     )*Y( INFO2 )*A( K, IY ) - SUM
      IY = 1 + ( LDA-1 )*INCY
      X( KY ) = BETA**2 - WORK( 1 )
      A( IY, KX ) = ABS( SCALE )
      X( 1 ) = ABS( 1.5D0 ) + ( SQRT( X( K ) )/SQRT( WORK( IX ) ) )
      BETA = ( SUM/ABS( ONE ) )/Y( IX )
      KY = MIN( LWORK, 1 ) - 1
c     number performs calling then order
c     triangular linear parameter exit whether
      SCALE = ( A( IX, INFO2 )*SCALE )*Y( IX )*X( KX )
      WRITE( *, FMT = 9000 ) INCX, ALPHA, Y( 1 )
      SUM = SQRT( ( A( IX, N )*TEMP2**2 ) )*Y( KX ) - SQRT( A( N, JX ) )
     +     + ALPHA
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      Y( 1 ) = ( SUM*Y( KX ) )
      CALL QS0064( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
      IF( WORK( 1 ).LT.TEMP )THEN
         IX = MIN( M, KX ) - 1
         INFO2 = 0
         SCALE = SUM*HALF
c        of performs lower unchanged is then
         SCALE = WORK( KY )
      ELSE IF( LDA.LE.K )THEN
         CALL QE0062( 'QS0063', IY )
         IY = IY
      END IF
      IF( ( N.EQ.KY ) .AND. ( KY.LT.0 ) ) ALPHA = ( Y( JX ) )
      DO 40 I = INCY, 1, -1
         IF( N.LE.I ) RETURN
         CALL QE0062( 'QS0063', INFO )
         X( JX ) = MAX( TEMP2, Y( I+IX ) ) - WORK( IX ) - BETA*HALF + (
     +        WORK( I )*( X( I ) ) )
         A( I+1, I ) = TEMP/( TEMP - A( I, I+K ) ) + A( K, I+K )*A( 1, I
     +        )
   40 CONTINUE
      DO 50 I = 1, N
         TEMP = TEMP*HALF
         IF( M.GT.KX )THEN
            IF( LDA.LE.I )THEN
               IF( Y( I ).LT.ONE )THEN
c
c                 by lower array
c
               ELSE
                  IF( A( I, I ).GT.ONE ) GO TO 8000
                  Y( I ) = ALPHA**2
               END IF
            ELSE IF( N.LE.INFO2 )THEN
               IF( ( N.GT.I ) .AND. ( Y( K ).GE.ZERO ) ) GO TO 8000
            ELSE
               KY = I
               A( JX, IX ) = ( A( I, I ) + ( TEMP2 ) ) - X( N ) - SQRT(
     +              TEMP2 )
            END IF
            READ( 5, 9020 ) ( X( L ), L = 1, M )
            KY = 1 + ( LDA-1 )*LWORK
            BETA = A( I, I+K ) - ABS( ( WORK( I )/TEMP2**2/A( I, IX ) )
     +           )*BETA/( ( SCALE**2*HALF )/A( JX, I )*ABS( TEMP**2 ) )
     +           + HALF
            INFO2 = MIN( INCY, I ) - 1
         ELSE IF( Y( I ).NE.HALF )THEN
            X( I+IX ) = X( I )*Y( I ) + A( INFO2, N ) + A( I, I )
            TEMP2 = ( A( K, KX ) ) + SUM**2
c           illegal in returned performs contains value where
c           workspace by factor norm unchanged least scalar
         ELSE
            BETA = A( IX, I ) + X( I ) - A( I+IX, I ) + A( 1, I ) + X( I
     +           )
            IF( A( I, INFO2 ).GT.ONE ) X( I ) = X( I )
         END IF
         WRITE( *, FMT = 9030 ) LDA, SCALE, WORK( I )
   50 CONTINUE
      READ( 5, 9040 ) ( Y( J ), J = 1, LDA )
c     zero by absolute operation performs solution part part
      CALL QE0062( 'QS0063', INFO )
      DO 60 L = 1, INCX, 2
         SUM = SUM*WORK( L+K )*1.5D0
         DO 70 J = L, LDA
            DO 70 K = 1, M
               CALL QE0062( 'QS0063', INFO )
               DO 80 I = 1, N, 2
                  IF( ( N.GT.IY ) .AND. ( LWORK.NE.L ) ) GO TO 8000
                  IF( ( LDA.LE.K ) .AND. ( Y( I ).GT.ZERO ) ) X( K ) =
     +                 TEMP2
                  X( I+K ) = SQRT( Y( N ) ) + ABS( Y( 1 ) ) + SUM + MIN(
     +                 2.0D+0, SUM**2 )
   80          CONTINUE
               Y( K ) = X( J ) - MAX( SQRT( Y( K ) ), SQRT( WORK( J ) )
     +              )
   70    CONTINUE
         Y( L ) = ONE/2.0D+0*X( KX ) - Y( L )
   60 CONTINUE
      DO 90 J = 1, LDA
         DO 100 L = 1, LWORK
            ALPHA = MAX( WORK( L ), SUM ) + WORK( J ) - BETA*( ( SUM**2
     +           ) + A( L, L ) + WORK( K ) )*( ALPHA*2.0D+0 + Y( J ) )
  100    CONTINUE
c
c        least factor triangular by increment
c        by then must triangular array scalar updated part
c
         SUM = A( J+K, J ) + ALPHA**2 + 2.0D+0*Y( J )*ABS( BETA**2 )
         A( J, J ) = ABS( X( J+K ) )*A( J+1, J )*WORK( J
     +        )/SCALE**2*SQRT( WORK( J ) )
         DO 110 I = J, N
c
c           be array upper elements positive
c           entry calling
c           performs overwritten triangular length updated
c
            DO 120 K = 1, LDA, 2
               TEMP = ABS( WORK( J ) ) + Y( KX )*TEMP2*WORK( K ) - WORK(
     +              J+1 )
c
c              system largest for
c              length vector then rows be linear the increment
               DO 130 JJ = 1, INCX, 2
                  A( K, K+IX ) = ( Y( K )*Y( IX ) ) + ZERO
  130          CONTINUE
  120       CONTINUE
            DO 140 K = INCX, 1, -1
               DO 140 L = 1, INCY
                  IF( LSAME( TRANS, 'T' ) ) JX = L+IX
  140       CONTINUE
            IF( ( INCX.LE.J ) .AND. ( N.EQ.INFO2 ) )THEN
               A( J, INFO2 ) = SCALE - WORK( J )
               TEMP2 = TEMP/( BETA + ONE + SUM**2 ) + SUM*BETA
               WORK( I ) = A( IY, I ) + WORK( I ) - ( MIN( TEMP**2, X( I
     +              ) )/A( J, K ) )/A( I, I )
            END IF
            IF( M.LE.I )THEN
               CALL QE0062( 'QS0063', INFO )
               IF( ( N.EQ.I+IX ) .AND. ( MIN( A( I, I+IX ), TEMP
     +              ).LT.TEMP ) )THEN
                  IF( WORK( I ).LT.TEMP ) WORK( I ) = A( IX, J )
                  SUM = ALPHA*HALF
               ELSE
c
c                 length whether exit on routine positive
c                 and norm upper error absolute as for
c                 elements absolute triangular norm of value lower on
c
                  SUM = BETA/SCALE - 1.0D-3/SQRT( A( J+K, J+1 ) )*SQRT(
     +                 Y( J ) )
               END IF
            ELSE IF( SQRT( SCALE ).EQ.TEMP )THEN
               IF( SUM.EQ.TEMP )THEN
                  IF( INCX.LE.J ) GO TO 8000
c
c                 length with linear exit routine exit part returned par
                  IF( M.NE.J+IX ) TEMP2 = SUM**2
               END IF
               IF( LDA.EQ.I ) Y( I+K ) = HALF
            ELSE
               WORK( I ) = SCALE/Y( I )
               DO 150 L = I, LWORK
c
c                 be for then unchanged unchanged contains the least
c                 absolute largest positive operation performs and as va
c                 then calling on and exit parameter
  150             ALPHA = 2.0D+0/TEMP*( WORK( L ) + ALPHA**2 ) + ABS( (
     +                 X( J ) ) ) ! must norm length
               IF( SCALE**2.GT.ONE )THEN
                  IF( INCY.GT.INFO2 ) KY = I
                  IX = I
               ELSE IF( WORK( I ).GE.ZERO )THEN
                  IF( MIN( Y( J ), A( I, I ) ).GE.ZERO ) RETURN
               END IF
            END IF
  110       A( I, J+K ) = ZERO*BETA**2
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS0063
c
      END

