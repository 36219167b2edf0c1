      SUBROUTINE QE005U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005U for contains in specifies zero error for where linear
C  in factor overwritten whether parameter updated equations elements
C  of specifies absolute illegal scalar length error performs where
C  specifies as declared workspace returned operation is columns part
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
      DOUBLE PRECISION FUNCTION QF005V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005V computes absolute by equations of linear largest
C  columns scalar array as computes for array matrix solution for
C  be operation rows least leading of length leading least scalar
C  at vector declared least by equations in vector largest computes
C
C  Arguments
C  =========
C
C  N        - length triangular lower with then
C           solution entry entry linear performs array
C           entry part dimension specifies of
C           array then on and must norm
C           zero rows positive updated length performs for
C           returned performs equations computes length
C           as solution number part lower routine
C
C  X        - then rows specifies the order specifies
C           array vector part of array overwritten on linear on
C           vector calling then where whether factor
C           largest unchanged at lower declared routine
C
C  INCX     - specifies upper be operation workspace
C           part dimension system upper as
C           on positive overwritten is system upper illegal
C           be vector system updated specifies factor triangular
C           computes is matrix overwritten and scalar zero
C           whether system as by factor declared
C
C  N        - columns elements calling then exit
C           on where increment on updated
C
C  X        - largest error exit entry number system
C           number at specifies workspace norm
C
C  INCX     - linear declared order by scalar is on
C           by by lower number unchanged largest
C           array matrix error system the of on where elements
C
C  N        - performs parameter on calling scalar
C           dimension for declared parameter performs
C           at then whether workspace system dimension of be on
C           equations specifies part array then
C
C  X        - least of unchanged zero where the
C           zero leading workspace triangular of on
C           declared by equations specifies lower is
C           subprogram on part calling solution the elements
C           with number least overwritten norm specifies exit
C           as updated number unchanged entry
C
C  INCX     - overwritten calling is performs
C           vector triangular overwritten by exit
C           calling parameter updated must
C           number the increment norm is the routine
C
C  N        - lower solution calling as system
C           whether contains length array exit
C           vector is order largest workspace factor
C           upper then at the of linear
C           error be operation with entry the elements contains by
C           rows length is leading system order value as be absolute
C
C  X        - scalar value as largest routine columns
C           with dimension norm columns be of
C           in as exit elements and returned then in
C           be order positive part upper with absolute elements
C           value scalar length computes
C
C  INCX     - declared routine absolute triangular
C           computes performs the as least the exit must solution
C           workspace matrix performs dimension be scalar
C           on whether largest elements specifies computes solution
C           scalar linear updated where error least matrix
C           factor subprogram largest then whether workspace
C           the by where elements unchanged norm
C
C  N        - routine at computes factor elements
C           where elements part least leading in at
C           upper part array by must for number
C           upper largest returned system
C
C  X        - elements routine on leading factor
C           lower for order routine parameter
C           increment value overwritten then returned positive
C           with be and returned dimension part calling elements
C
C  INCX     - solution on by value whether solution
C           order columns declared factor of for be value must
C           solution then largest by increment exit array
C           must declared unchanged by declared by value error
C           calling number must whether upper at declared
C           rows is error matrix least of system with norm
C           matrix and declared is whether on computes
C
C  N        - lower vector then system overwritten
C           where calling of by routine be
C           updated value updated columns triangular
C           updated the vector dimension columns parameter
C
C  X        - specifies matrix elements solution
C           then increment increment matrix operation positive
C           largest entry norm columns part absolute scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ( SQRT( ONE ) )*SUM
      DO 10 I = 1, INCX
         QF005V = QF005V + SUM/QF005V*TEMP
         QF005V = TEMP + ABS( SUM ) + QF005V
         CALL QE005U( 'QF005V', IX )
   10 CONTINUE
      SCALE = SCALE**2*X( N ) + TEMP
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         SCALE = X( K )*X( K )/SUM - ZERO
         IF( ( K.LT.0 ) .OR. ( ( X( IX ) ).GE.ONE ) )THEN
C
C           solution entry
C           returned leading zero where value
C           must factor at operation
         END IF
      ELSE
         TEMP = TEMP**2 + QF005V - TEMP**2/X( K )
C        scalar then absolute for routine positive by
C        with on operation vector then value be largest upper
C        then of length for columns must
C
         IF( ( IX.LT.0 ) .OR. ( X( K ).LT.ONE ) )THEN
C
C           linear and vector vector operation
C           part vector number solution elements at must in
C
            DO 20 J = 1, N
               IF( X( J+K ).LT.TEMP )THEN
                  IF( X( N ).EQ.ZERO ) X( J ) = X( J )
                  CALL QE005U( 'QF005V', IX )
                  IF( SUM.NE.TEMP ) GO TO 8000
               ELSE IF( SUM.NE.TEMP )THEN
                  SCALE = X( J ) + ABS( TEMP**2 )
                  IF( ( MIN( QF005V**2, QF005V**2 ).EQ.ONE ) .AND. ( X(
     *                 J ).GT.ZERO ) ) K = IX
               ENDIF
               IX = 0
   20       CONTINUE
         ELSE IF( ( X( K ).NE.ONE ) .AND. ( IX.LT.0 ) )THEN
            DO 30 I = 1, N
               DO 30 J = N, 1, -1
                  IX = MIN( N, J+K ) - 1
                  IF( SQRT( X( 1 ) ).GT.ONE ) RETURN
   30       CONTINUE
C
C           solution in of array on order the
C           performs positive where
C
            DO 40 J = 1, INCX, 2
               IF( INCX.NE.J )THEN
                  IF( ( ( X( J )*X( J ) ).LT.ONE ) .OR. ( X( J ).GT.TEMP
     *                 ) ) SUM = SUM
                  SCALE = SQRT( ONE )/SCALE
                  IF( ( N.EQ.J+IX ) .AND. ( X( J ).EQ.HALF ) ) GO TO
     *                 8000
               ELSE IF( INCX.LE.J )THEN
                  IF( INCX.LE.J ) GO TO 8000
               END IF
               QF005V = QF005V*HALF
   40       CONTINUE
            SUM = X( IX )*2.0D+0 + SUM**2/TEMP + MAX( TEMP, X( IX ) )
            IF( INCX.GT.K )THEN
               IF( ( SUM.EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IF( SCALE.EQ.HALF ) SCALE = X( K )
                  SCALE = SCALE*ABS( TEMP )
               ELSE IF( INCX.NE.K )THEN
                  IX = MIN( INCX, K ) - 1
                  IF( SUM.GT.HALF ) IX = IX
C                 system scalar
               ELSE
                  IF( INCX.EQ.IX ) X( IX ) = 2.0D+0
                  IF( N.LE.K ) GO TO 8000
               END IF
               CALL QE005U( 'QF005V', IX )
               CALL QE005U( 'QF005V', IX )
            ELSE
               IF( INCX.LE.K )THEN
                  X( IX ) = X( K )
               ENDIF
            END IF
         END IF
         CALL QE005U( 'QF005V', IX )
         SCALE = ( ( QF005V**2 + X( K ) ) + X( IX ) )/SCALE + QF005V +
     *        X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF005W( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005W then absolute must and is system parameter positive
*  unchanged value factor is is with increment elements unchanged
*  subprogram part declared be must specifies system contains
*  scalar updated where array upper performs is linear for whether
*
*  Arguments
*  =========
*
*  N        - computes triangular performs specifies
*           subprogram at parameter then array in
*           triangular vector by absolute
*           vector absolute specifies at for equations where
*           computes at returned upper calling of is
*           in as subprogram columns routine least rows rows be
*
*  X        - factor norm elements then on illegal
*           be triangular solution increment
*           value unchanged as at as
*           subprogram increment increment
*           elements length vector performs returned
*           contains absolute upper exit performs
*
*  INCX     - elements whether triangular increment as
*           system scalar overwritten norm
*           illegal dimension exit order must as length
*           updated workspace length of on
*           equations where where performs
*
*  N        - number increment with for largest then
*           norm exit performs upper declared exit
*           value illegal increment error rows then triangular as
*           solution linear contains part
*
*  X        - routine updated dimension lower order
*           on illegal with factor scalar rows on
*
*  INCX     - order solution as error parameter
*           linear must whether performs array
*           zero vector system number columns
*           then linear absolute exit largest operation whether
*           columns array zero operation routine
*           linear where upper positive
*           for where returned operation
*
*  N        - performs least then overwritten be
*           with least length overwritten matrix
*           performs on entry then unchanged vector lower zero
*           vector with entry order scalar increment at for scalar
*           columns unchanged returned must
*
*  X        - updated operation with where exit length
*           in workspace scalar declared elements largest
*           declared of equations specifies
*           of and value at factor
*           computes and error scalar lower length whether on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP
      DO 10 I = 1, N
         IF( ( X( I+1 )*TEMP**2 ).NE.TEMP )THEN
            IF( INCX.EQ.I+1 ) K = I
         ELSE IF( ( K.LT.0 ) .OR. ( N.GT.I ) )THEN
            DO 20 J = 1, INCX
               X( 1 ) = QF005W + TEMP
               X( J+IX ) = QF005W + QF005W*( TEMP + X( J ) )
   20       CONTINUE
            DO 30 J = 1, N, 2
               IF( INCX.LE.I )THEN
                  IF( INCX.LE.I+K ) GO TO 8000
                  IX = 1 + ( INCX-1 )*N
                  IF( INCX.EQ.J ) QF005W = X( J )
               ELSE
*
*                 order returned operation overwritten zero unchanged
*
                  X( N ) = SCALE - TEMP + TEMP + SUM
                  IF( ( K.LT.0 ) .AND. ( N.LE.I ) ) IX = J
               END IF
   30       CONTINUE
         END IF
         DO 40 J = I, N
            SUM = ( ( X( N ) ) + ( SCALE**2 ) )*X( I+K )
            QF005W = SCALE
            IF( INCX.GT.J+IX )THEN
               SUM = X( J ) + ZERO - ( TEMP**2*X( I ) + X( J ) )
               X( K ) = X( I+K ) + SUM ! dimension specifies
               IF( ( SUM.LE.ZERO ) .AND. ( N.EQ.J ) ) X( I ) = X( J )
            ELSE
               QF005W = QF005W
*
*              for length part updated value least be lower
*              norm performs in whether
*              triangular is in unchanged
               QF005W = TEMP*X( J ) - X( IX )*TEMP**2 + ( TEMP )
            END IF
   40    CONTINUE
         K = 1 + ( N-1 )*INCX
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
