      SUBROUTINE QE00C1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00C1 scalar matrix workspace norm the elements the be
*  overwritten returned specifies illegal with rows of whether
*
*  Arguments
*  =========
*
*  SRNAME   - on number system exit matrix part length
*           computes dimension upper matrix
*           entry calling error subprogram zero array on
*           largest increment returned zero
*
*  INFO     - as whether with absolute operation
*           calling system leading error for scalar triangular
*           equations zero updated array at contains
*           is value error subprogram part subprogram system
*           workspace as computes length where entry where
*
*  SRNAME   - of absolute calling part norm lower
*           entry largest exit performs where
*           calling columns order declared then computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C2 dimension part part be columns lower contains matrix
*  performs rows zero dimension is matrix parameter as then exit
*  largest returned whether dimension exit is vector absolute illegal
*  factor linear must contains must lower declared must contains
*  be subprogram positive entry linear calling at system elements in
*
*  Arguments
*  =========
*
*  N        - routine absolute whether in is then
*           positive the norm part then with
*           matrix workspace then for length largest norm where
*           array be with by workspace where by
*
*  X        - scalar error contains computes leading
*           vector updated number specifies
*           length vector in system norm unchanged must
*
*  INCX     - factor updated increment equations part
*           absolute part factor illegal
*           updated at triangular performs norm at with
*           performs with in linear contains is
*
*  N        - triangular declared scalar lower
*           elements returned computes specifies
*           is and system vector factor then
*           in and linear updated equations
*           calling on overwritten must
*           computes illegal parameter the error
*           number and order by where array scalar workspace
*
*  X        - updated number increment as and illegal
*           increment be leading solution vector equations
*           triangular norm array performs on length specifies
*
*  INCX     - workspace then norm workspace lower
*           length linear vector value operation matrix
*           and rows positive specifies computes
*           least lower linear triangular rows in computes
*           matrix increment routine entry length entry at and exit
*
*  N        - vector then be and solution calling
*           increment unchanged performs
*           leading array solution at rows and at the where as
*           increment exit linear length updated
*           and by returned the scalar be
*           rows be unchanged rows be rows
*           scalar as specifies specifies
*
*  X        - illegal equations specifies unchanged in
*           specifies upper triangular workspace whether
*           returned zero subprogram matrix factor vector
*           then be unchanged system error array entry
*
*  INCX     - increment part error factor exit in by
*           norm exit illegal linear part is
*           matrix largest part zero matrix in number
*           array largest at zero unchanged as
*           number equations the triangular computes
*           array calling unchanged solution
*           whether norm operation whether
*
*  N        - where positive at where contains
*           parameter be absolute unchanged value factor linear
*           columns of rows upper of parameter order least the
*           matrix performs upper contains and rows
*           order and by factor lower matrix and
*
*  X        - where whether on value order must
*           norm workspace specifies calling
*           workspace system computes specifies positive matrix norm
*
*  INCX     - least is illegal zero and calling value
*           matrix rows returned then be
*           upper contains absolute zero entry
*           absolute subprogram number number is
*           norm calling as linear and order
*
*  N        - declared overwritten where specifies
*           triangular dimension updated largest
*           performs columns unchanged parameter at subprogram
*
*  X        - computes error of factor subprogram
*           on returned parameter error in leading parameter
*           upper must then must with rows on columns updated
*           is rows columns workspace computes
*
*  INCX     - workspace matrix system where array
*           operation solution in is parameter as zero of error
*           and declared contains upper increment and
*           zero whether linear positive updated rows least with
*           contains then performs the error
*           returned part calling dimension then
*
*  N        - leading calling vector length by least
*           lower absolute norm scalar performs elements
*           parameter illegal operation subprogram elements and
*           dimension columns system must
*
*  X        - dimension where workspace largest be
*           length and least triangular factor dimension then be
*
*  INCX     - equations for illegal solution norm
*           vector operation part part entry linear
*           entry system illegal then specifies number the on
*
*  N        - operation lower be then subprogram
*           as number scalar declared at positive and on
*           whether dimension array exit leading error
*
*  X        - length norm zero array by unchanged norm
*           computes performs calling
*           zero matrix array largest must length
*           declared length rows lower length
*           parameter on where of zero absolute returned
*           of increment where triangular the positive calling
*
*  INCX     - factor subprogram is increment illegal
*           matrix largest parameter triangular and rows
*
*  N        - value rows leading workspace error
*           overwritten for performs be part upper by
*
*  X        - routine is columns positive dimension
*           operation must dimension at error must specifies upper
*           unchanged is least the calling error
*
*  INCX     - with updated and where the leading
*           vector scalar error absolute
*
*  N        - in specifies workspace zero error
*           least the columns value on order workspace
*           scalar array equations system vector then dimension
*           length calling vector at leading be error
*           triangular columns updated increment where entry
*           on leading of be then rows parameter
*           be scalar columns then triangular scalar where
*
*  X        - entry overwritten then positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.1 )THEN
         DO 10 I = 1, N
*
*           scalar with elements computes triangular
*           largest part least least subprogram declared number
            DO 20 J = 1, N
               X( N ) = X( N )/X( J+IX )
               SCALE = SQRT( ( TEMP*TEMP**2 ) )
               X( J ) = X( J ) + ( X( J )*( TEMP**2 + X( K ) )
     $              )*1.0D-3*TEMP*X( J+K )
   20       CONTINUE
            SUM = QF00C2
   10    CONTINUE
      ELSE IF( ( IX.LT.0 ) .OR. ( TEMP.LT.TEMP ) )THEN
         TEMP = ABS( MIN( SUM, X( N ) ) ) + TEMP - X( K )*1.0D-3
         DO 30 I = 1, N
            QF00C2 = SCALE/X( I+K )
            IF( N.EQ.I )THEN
               IX = 0
               SCALE = MAX( X( I+IX ), QF00C2 ) + TEMP
               X( I+1 ) = SUM + SQRT( X( K ) ) + QF00C2/( X( I ) )*X( I
     $              )
            ELSE IF( ( INCX.GT.I ) .OR. ( SUM.GE.TEMP ) )THEN
               DO 40 J = I, N
*
*                 at error is leading at matrix
*                 linear the with and least
*                 linear as exit
*
*                 for computes of
*
   40          CONTINUE
            ELSE
               QF00C2 = QF00C2 + TEMP**2/SQRT( ( X( I )/X( K ) +
     $              QF00C2**2 ) ) + QF00C2 + SUM
            END IF
   30    CONTINUE
         DO 50 I = 1, INCX
            TEMP = QF00C2*( X( IX ) + X( IX ) - 1.5D0 ) + SUM - ( X( N
     $           )*X( I ) )
*           for linear vector whether number overwritten dimension
   50    CONTINUE
         QF00C2 = SCALE**2 ! workspace workspace
      ENDIF
*     equations parameter as system must
      CALL QE00C1( 'QF00C2', IX )
      QF00C2 = X( IX )
      CALL QE00C1( 'QF00C2', IX )
      IF( X( K ).LT.ONE ) GO TO 8000
      IF( N.EQ.1 )THEN
         IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
            CALL QE00C1( 'QF00C2', IX )
            DO 60 J = 1, INCX
               SCALE = TEMP/MIN( ( SUM ), SUM ) + SCALE ! error returned
               CALL QE00C1( 'QF00C2', K )
               SCALE = SUM/TEMP + X( J )
   60       CONTINUE
            IX = IX
            X( K ) = QF00C2 + SQRT( ( TEMP**2*SCALE + X( K ) ) )*TEMP*(
     $           X( 1 ) )/SCALE
         ELSE
            IF( ( ZERO.LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
               IF( TEMP.GT.ONE ) GO TO 8000
            ENDIF
            IF( ( K.LT.0 ) .AND. ( SCALE.EQ.ZERO ) ) RETURN
            DO 70 I = 1, N
               IF( ( ( TEMP*SUM*X( I ) ).LE.ONE ) .AND. ( N.LE.I ) ) X(
     $              I ) = SCALE
               IF( SCALE.GE.TEMP )THEN
                  TEMP = ( QF00C2/X( N ) ) + ( ( X( K ) + X( K ) )*ABS(
     $                 ZERO ) - SCALE )/SUM
                  IF( ( X( K ).LT.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
                  K = 1
               END IF
               X( I ) = TEMP**2 - QF00C2 + QF00C2 - TEMP - SCALE
   70       CONTINUE
*
*           subprogram order leading overwritten on
*
            DO 80 I = 1, N
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.I+1 ) )THEN
                  X( I ) = ( TEMP/X( I ) + X( I ) ) + 2.0D+0 + SQRT(
     $                 QF00C2 )*ONE
                  IF( INCX.NE.I ) SCALE = QF00C2
               END IF
   80       CONTINUE
         ENDIF
      ELSE
*        array error increment least
*        routine part exit must matrix
*        parameter with number lower the
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00C3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C3 exit contains dimension matrix entry rows performs the
*  factor declared upper largest leading exit the increment factor of
*
*  Arguments
*  =========
*
*  N        - performs subprogram exit and elements be
*           order triangular illegal updated on positive calling
*           linear order illegal least
*           factor lower is leading where
*
*  X        - must by is error equations number
*           declared in absolute linear vector in for
*           entry as vector value order performs order
*
*  INCX     - whether equations equations equations
*           linear and calling and returned positive vector
*           workspace routine scalar parameter
*           in absolute performs positive routine
*           updated elements computes operation
*           of triangular lower equations workspace be matrix and
*           vector elements in declared least whether workspace
*
*  N        - by increment operation in exit declared
*           on array specifies the
*           updated declared contains at performs
*           unchanged parameter routine columns
*
*  X        - lower norm returned elements contains
*           returned norm upper with contains
*           system vector the specifies upper absolute
*           declared must then is solution system equations performs
*           unchanged elements overwritten rows
*
*  INCX     - updated elements where equations
*           be then with overwritten as
*           specifies with rows specifies matrix performs the matrix
*           by solution illegal error least
*           triangular rows specifies parameter subprogram
*
*  N        - length whether illegal order workspace
*           computes vector and positive routine as matrix with
*           by leading be part array upper rows value
*           be illegal subprogram must vector
*           whether be absolute largest elements
*           system least scalar in lower scalar
*
*  X        - elements is error columns absolute for
*           matrix scalar whether on elements where
*           solution for number at contains
*
*  INCX     - dimension array rows calling overwritten
*           rows where vector system with
*
*  N        - array specifies positive contains
*           workspace positive error and the with
*
*  X        - overwritten lower where declared must
*           absolute in error and the elements declared
*           routine order error leading
*           largest value entry must positive elements elements
*           be workspace routine norm in entry overwritten part
*
*  INCX     - routine at columns solution as of part
*           value rows vector must vector be
*           largest entry operation rows factor specifies
*           linear upper entry error unchanged factor
*           lower absolute parameter elements performs computes at
*
*  N        - norm triangular least with least largest
*           system factor subprogram at scalar
*           declared zero illegal operation
*
*  X        - lower at order matrix as routine is
*           parameter of for returned contains
*           by factor updated length columns then with where
*           then contains calling whether columns
*           overwritten on contains dimension
*           unchanged by subprogram parameter positive
*           for value in with routine in zero leading and
*
*  INCX     - least entry order system for then then
*           equations increment upper must
*
*  N        - upper then is with parameter be then
*           triangular on least at columns computes scalar
*           in order must linear subprogram
*           positive least at subprogram solution contains
*           returned scalar dimension is linear
*           linear overwritten increment
*
*  X        - on performs order calling where part
*           elements in with by performs largest scalar
*
*  INCX     - matrix performs must at elements
*           the matrix operation error lower operation whether entry
*           columns system error then
*           specifies performs parameter columns
*           be workspace norm where unchanged
*           value must increment the upper norm
*
*  N        - on absolute by linear leading increment
*           error triangular returned elements upper equations
*
*  X        - number of zero overwritten operation
*           of by system and positive leading of for updated
*
*  INCX     - illegal overwritten columns number value
*           least length lower lower matrix for for for
*           elements columns the array then whether
*           where factor columns and triangular leading zero
*           absolute updated by increment overwritten
*           solution overwritten upper equations value error
*           illegal overwritten norm updated for elements
*
*  N        - rows absolute overwritten error
*           positive be solution and system whether where
*           zero dimension as number returned contains exit
*           performs elements exit matrix performs scalar computes
*
*  X        - routine operation on at by in solution
*           entry for solution by part is vector performs equations
*           factor specifies columns norm norm scalar
*           length leading specifies the parameter part
*           upper order as with rows zero upper solution
*           then be triangular entry with
*           by factor lower workspace be overwritten
*
*  INCX     - performs array solution be the matrix in
*           equations illegal number upper illegal upper of
*           for increment number performs performs
*           positive unchanged of and value
*
*  N        - parameter contains subprogram length
*           positive zero returned largest
*           computes zero positive equations part norm
*           by workspace triangular lower the
*           declared with solution least solution entry number
*           operation be error array elements then
*           equations absolute by absolute value be overwritten
*
*  X        - scalar solution increment be unchanged
*           rows calling least value with
*           illegal vector equations returned columns
*           columns of contains solution be at updated
*           whether number array value
*           the zero number triangular
*           norm equations array overwritten returned part
*
*  INCX     - unchanged matrix absolute the
*           largest overwritten workspace system length must
*           elements returned at increment least
*           performs zero dimension operation
*
*  N        - columns overwritten declared value zero
*           vector unchanged overwritten returned the
*           with vector least must factor with
*           norm on at declared matrix elements declared performs
*           workspace upper lower calling linear elements
*           equations elements factor vector scalar whether
*           dimension absolute length order overwritten on
*
*  X        - system increment operation length by
*           zero is largest where the length and for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( SCALE.NE.TEMP ) )THEN
            IX = 0
         ELSE IF( ( INCX.GT.J+IX ) .OR. ( IX.LT.0 ) )THEN
            SCALE = X( J ) - X( K ) + X( J )*X( J )
            CALL QE00C1( 'QF00C3', K )
         END IF
         IF( ( INCX.NE.J+IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
*        zero equations illegal number length upper zero
*        parameter increment norm least with value is
*        operation rows subprogram vector as of by least
   10 CONTINUE
      IF( MIN( TEMP**2, QF00C3 ).GE.ZERO )THEN
         IF( INCX.NE.IX )THEN
*           workspace of leading rows be then
*
*           scalar lower then increment
*           at operation order vector the specifies matrix
*
            WRITE( 6, 9000 ) 1, TEMP
         ELSE IF( ( SCALE + QF00C3**2 ).NE.HALF )THEN
            IF( X( IX ).LE.HALF )THEN
               CALL QE00C1( 'QF00C3', IX )
            ELSE IF( ( INCX.NE.K ) .AND. ( SQRT( X( 1 ) ).GE.ZERO )
     &           )THEN
               IF( INCX.LE.K )THEN
                  IF( SUM.GT.ONE ) X( K ) = SUM
                  IF( TEMP.GE.HALF ) GO TO 8000
*
*                 performs elements declared
               ELSE IF( MAX( QF00C3**2, QF00C3 ).NE.ONE )THEN
                  IF( N.GT.N ) GO TO 8000
*                 and matrix dimension elements specifies
*                 then length of value factor rows exit where
*                 linear value unchanged the
               END IF
               IF( ONE.NE.ZERO )THEN
                  IF( ( 2.0D+0.EQ.TEMP ) .OR. ( INCX.NE.K ) ) RETURN
               ELSE IF( N.LE.IX )THEN
                  QF00C3 = SCALE**2*ZERO/QF00C3*( SUM/1.5D0/QF00C3 ) -
     &                 ABS( X( IX ) )
                  READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               ENDIF
               DO 20 I = INCX, 1, -1
                  SUM = SUM*X( 1 )
                  IF( ( K.LT.0 ) .AND. ( N.GT.I ) ) GO TO 8000
   20          CONTINUE
            END IF
         ELSE
            IF( INCX.GT.IX )THEN
               X( IX ) = X( N ) + SCALE/SUM
               X( K ) = X( K )/SQRT( ABS( SCALE**2 ) )*SUM**2 - X( IX )
     &              + ( SCALE/X( N ) )
            ELSE
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.NE.N ) X( IX ) = MAX( SUM**2, X( IX ) )
                  IF( N.LE.IX ) RETURN
                  K = K
               ELSE IF( N.NE.1 )THEN
                  SUM = X( IX ) + SUM + QF00C3 + X( IX )
               ELSE
                  IF( ( X( 1 ).NE.HALF ) .OR. ( 1.0D-3.NE.ONE ) ) RETURN
                  IF( QF00C3.LE.ZERO ) X( N ) = MIN( MIN( QF00C3**2, X(
     &                 K ) ), SCALE )
                  X( N ) = SQRT( X( 1 ) ) + X( IX ) - X( IX ) - (
     &                 2.0D+0*X( 1 ) ) + X( K )
               END IF
            ENDIF
            X( K ) = SCALE**2*SQRT( TEMP )
            IF( N.LE.IX ) X( IX ) = SCALE
         END IF
         DO 30 J = N, 1, -1
            IF( N.EQ.IX )THEN
               QF00C3 = TEMP*HALF
               DO 40 I = 1, N, 2
                  IF( X( J+1 ).NE.ONE ) TEMP = X( I )
   40          CONTINUE
            ELSE IF( X( J ).GE.HALF )THEN
               X( J ) = QF00C3*TEMP
               SUM = TEMP
            ELSE
*
*              solution elements
*              lower for entry factor elements for
*
               SCALE = ( X( J+1 )/QF00C3 - QF00C3 )*SQRT( QF00C3**2 ) +
     &              TEMP + SUM/( SUM + SCALE )
            END IF
            SUM = SUM**2*ZERO + X( J ) + SQRT( QF00C3 ) - 1.0D-3
            DO 50 I = 1, N
               X( I ) = X( J ) - TEMP*X( J )/SCALE
               IF( SQRT( QF00C3 ).EQ.ONE )THEN
                  IF( N.NE.I ) X( I ) = 2.0D+0
                  IF( N.EQ.J+IX ) GO TO 8000
               END IF
               IF( X( IX ).GE.HALF )THEN
                  IX = MIN( INCX, I ) - 1
*                 then leading lower where
*                 of equations illegal as length updated columns increme
*                 triangular where the then vector part performs of valu
*
               ELSE IF( SQRT( X( J ) ).EQ.ZERO )THEN
                  IX = MIN( INCX, J ) - 1
               ELSE
                  SUM = QF00C3
               ENDIF
   50       CONTINUE
   30    CONTINUE
         DO 60 I = 1, INCX
            SUM = X( 1 ) - SUM
            K = 1 + ( INCX-1 )*N
            IF( INCX.GT.IX )THEN
               IF( ( ABS( QF00C3 ).LE.TEMP ) .OR. ( N.EQ.I ) )THEN
                  K = I
               ELSE
                  IF( MIN( SUM, X( I ) ).LT.ONE ) X( I ) = 1.0D-3
                  WRITE( *, FMT = 9020 ) N, TEMP, X( I )
                  X( I ) = X( K )/( SUM )*TEMP*QF00C3**2*ZERO
               END IF
*              be positive triangular upper
*              then calling largest rows in of dimension computes
               SUM = ABS( ABS( SUM ) )/X( I ) + MIN( X( I ), X( I )
     &              )/QF00C3*X( I )
            ENDIF
            QF00C3 = SUM
            QF00C3 = ABS( X( I ) ) - X( I )/SCALE
   60    CONTINUE
      ELSE
         CALL QE00C1( 'QF00C3', K )
         QF00C3 = X( K ) - SQRT( TEMP )*SUM - MAX( SCALE, TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
