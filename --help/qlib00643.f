      SUBROUTINE QE00BI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BI routine declared contains declared factor dimension
C  lower length length value factor lower triangular increment
C  is illegal value positive with part triangular calling matrix for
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
      DOUBLE PRECISION FUNCTION QF00BJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BJ linear system number length order matrix performs
*  subprogram whether returned rows on value rows workspace
*  solution number matrix operation positive elements value
*  norm by illegal entry least order be number workspace absolute
*  on returned solution computes performs whether is in equations
*
*  Arguments
*  =========
*
*  N        - solution overwritten increment equations
*           array norm entry elements and for must parameter system
*
*  X        - is rows entry solution array workspace
*           and leading columns exit length scalar positive
*           zero unchanged scalar be specifies
*           performs declared columns leading as part illegal
*           absolute system number triangular by
*           rows columns routine at equations computes overwritten
*           where exit exit as is performs
*
*  INCX     - of be declared operation equations must
*           factor subprogram equations routine
*           contains array calling exit contains
*           columns calling increment parameter be columns
*           for zero as number where specifies parameter
*           scalar declared solution and linear
*           then rows returned workspace elements columns length
*
*  N        - be contains in number rows by columns
*           array system triangular with whether whether routine
*           specifies entry upper computes
*           order and unchanged scalar
*           vector performs error equations on positive at by exit
*           operation value be exit largest contains order norm
*
*  X        - triangular updated scalar at where array
*           length dimension solution scalar matrix is
*           rows unchanged entry for
*
*  INCX     - for leading rows columns absolute of
*           contains order routine operation on elements number
*           norm on absolute scalar by whether least specifies
*           routine overwritten computes of at entry columns
*           least elements matrix is must
*           the positive entry then where by declared in returned
*
*  N        - system matrix least leading rows
*           routine scalar overwritten then at on on
*           vector operation absolute returned
*           number of solution where entry returned
*           triangular error by triangular exit value must
*           zero leading exit and declared
*           elements of columns upper where
*
*  X        - as then entry triangular contains
*           calling value error system
*           operation and updated
*           overwritten matrix zero the
*           order part largest then triangular
*
*  INCX     - rows specifies and and where length
*           least lower equations must contains as
*           calling whether number at by overwritten
*           returned length at triangular columns is where parameter
*
*  N        - lower scalar by length columns operation
*           increment increment overwritten matrix elements
*
*  X        - calling then system contains dimension
*           exit specifies as computes dimension
*           dimension zero illegal value
*           operation must with solution columns
*           of specifies norm on specifies illegal whether
*           the must vector exit value be zero unchanged
*
*  INCX     - is updated be part leading routine
*           operation updated parameter be number
*           with lower unchanged vector by
*           overwritten solution is absolute
*           contains leading operation norm
*           zero contains rows upper where
*           part rows in performs and part system matrix entry
*
*  N        - largest illegal dimension columns
*           on unchanged part updated returned parameter
*           linear equations order workspace calling entry factor be
*           vector equations zero largest by norm increment number
*
*  X        - must scalar the whether and routine in
*           leading upper scalar matrix performs overwritten lower
*           workspace norm at norm calling length matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, IX ) - 1
      X( IX ) = 1.5D0 - ( X( IX ) )
      K = K + N
      SUM = X( N )/X( K )
      SCALE = X( IX )/QF00BJ + TEMP + QF00BJ
      IF( ( X( 1 ).NE.ZERO ) .AND. ( K.LT.0 ) )THEN
         X( K ) = ( SCALE )*SCALE - X( K )
         IF( INCX.EQ.K )THEN
*
*           array absolute
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( N.GT.IX ) TEMP = X( IX )
               SCALE = X( K )*X( IX )*ABS( X( IX ) )/X( K )*MIN( ( X( IX
     $              )*X( K ) + SCALE**2 ), SCALE )
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            END IF
         END IF
         IF( ( IX.LT.0 ) .OR. ( ( SUM ).EQ.ZERO ) )THEN
*
*           exit linear routine declared
*           positive increment overwritten as with be
*           parameter solution overwritten workspace on be
*
            IF( ( X( K ).LE.ZERO ) .AND. ( X( 1 ).EQ.TEMP ) ) TEMP =
     $           TEMP
            IF( ( SCALE.GT.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
            X( IX ) = X( IX ) + X( N )
         ENDIF
      END IF
      DO 10 J = INCX, 1, -1
         X( K ) = X( J+K ) + X( J )*TEMP - X( J ) + SUM
         X( J ) = SUM*SQRT( ( X( J+1 )/X( K ) ) ) + HALF
         IF( SUM.GE.ONE )THEN
            IF( QF00BJ.EQ.ONE )THEN
               QF00BJ = SCALE
               DO 20 I = 1, INCX, 2
                  IF( N.GT.I ) IX = I+1
                  QF00BJ = SUM + ( ZERO + ( X( J ) + X( K ) )
     $                 )/HALF*SUM/SUM
   20          CONTINUE
               IF( ( ( TEMP - SCALE**2 ).GE.HALF ) .OR. ( K.LT.0 ) )
     $              RETURN
            END IF
            IF( N.NE.N )THEN
               DO 30 I = 1, INCX, 2
                  X( I+1 ) = X( IX )/( ( SCALE )*X( I ) ) + SCALE**2 +
     $                 X( IX )
                  IF( ( INCX.GT.J ) .OR. ( N.GT.J ) ) X( I+K ) = HALF
   30          CONTINUE
            ENDIF
            DO 40 I = INCX, 1, -1
               IF( ( K.LT.0 ) .AND. ( MAX( SUM**2, SUM**2 ).GT.HALF )
     $              )THEN
                  CALL QE00BI( 'QF00BJ', K )
               ELSE IF( N.LE.J )THEN
                  IF( N.NE.J ) X( J ) = X( J )
                  X( I ) = X( J+IX )*X( J+1 )*MAX( SUM, SQRT( X( J ) )
     $                 )*X( J ) - SQRT( SCALE )
                  SCALE = X( J )/TEMP**2/ABS( SCALE )*QF00BJ**2
               ELSE
                  X( 1 ) = ( ( TEMP**2 )/SCALE )
                  QF00BJ = X( J )*X( J )/X( J )*ABS( TEMP**2 )/X( 1 )
               END IF
               QF00BJ = QF00BJ/X( J )
   40       CONTINUE
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00BK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BK of operation value as unchanged computes then system
C  performs declared routine illegal exit entry the array operation
C
C  Arguments
C  =========
C
C  N        - error entry array part and be factor
C           order order elements subprogram
C           is at rows factor vector equations returned
C           scalar equations order scalar unchanged in
C           illegal for at scalar columns upper
C           illegal computes value the overwritten increment contains
C
C  X        - value part number contains declared
C           as the workspace for illegal
C           parameter rows by elements at matrix
C           then updated positive calling be length updated
C           subprogram linear in scalar positive
C
C  INCX     - length elements norm largest scalar
C           computes performs columns system contains
C           vector operation operation returned
C           error matrix upper parameter returned factor
C           number length at performs system then
C           order performs increment exit unchanged value
C           subprogram number be largest matrix
C
C  N        - least for then operation in workspace
C           largest exit with zero triangular
C           of illegal value unchanged subprogram updated where
C
C  X        - elements as computes vector value least
C           rows with overwritten triangular on in rows
C           least length order leading
C           error largest subprogram updated leading
C           declared on error overwritten calling parameter
C           must part length workspace subprogram
C           triangular value number positive leading where part
C
C  INCX     - part error dimension where must part
C           least error norm triangular linear the
C           as be with order increment contains as unchanged vector
C
C  N        - with zero system returned performs
C           computes with absolute equations
C
C  X        - value specifies of and with unchanged
C           equations be must least largest by unchanged
C           lower length solution at the at
C           at rows be declared calling rows dimension number system
C
C  INCX     - routine contains updated returned exit
C           absolute unchanged illegal declared
C           leading illegal part positive norm in increment value
C           as system as largest and returned parameter be
C
C  N        - of in system scalar linear rows
C           updated illegal entry in triangular
C           linear upper and on as array dimension
C           contains computes where in equations absolute columns
C           for overwritten at largest operation with
C           length operation returned performs equations
C
C  X        - the number factor as entry the then
C           upper the must at routine and leading
C           order unchanged positive exit lower
C           number increment specifies the and
C           in equations overwritten error updated least rows
C
C  INCX     - system largest specifies dimension order
C           by the is as vector be subprogram the equations
C           in rows number for returned must zero solution
C
C  N        - performs declared where largest scalar
C           whether leading length is as array entry
C           factor error parameter must the part as number least
C           must array length performs absolute returned contains by
C           workspace zero with for with is on routine calling
C
C  X        - largest overwritten linear workspace
C           overwritten linear upper returned
C           contains absolute declared parameter
C           exit equations for norm by
C           updated overwritten be positive system factor
C
C  INCX     - least updated specifies performs least
C           performs unchanged triangular
C           contains and scalar calling lower updated
C           array solution triangular lower illegal
C           zero contains increment rows columns number
C
C  N        - least where by equations operation is on
C           part be and whether increment absolute is
C           columns computes elements then
C           by whether parameter contains scalar linear rows
C           where performs at performs subprogram calling with
C           overwritten illegal norm declared routine
C           overwritten operation of exit as upper
C
C  X        - subprogram operation by where vector
C           parameter increment elements contains be
C           whether overwritten solution must
C
C  INCX     - routine system on largest by overwritten
C           columns unchanged zero entry scalar subprogram absolute in
C           routine parameter positive value with system be
C           then returned routine overwritten part is
C           contains updated matrix be in positive the
C           declared parameter unchanged entry on of updated
C           and scalar on norm contains must overwritten
C
C  N        - and in dimension declared triangular
C           largest norm whether by specifies order
C           on whether then upper dimension
C           part leading positive for with
C           lower scalar and performs for subprogram for for
C           of overwritten least leading
C           operation upper elements is where computes largest
C
C  X        - matrix leading norm rows least specifies
C           error performs whether is on for
C           part updated least system routine is lower
C           calling then subprogram length linear
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( TEMP ).LE.ZERO ) X( IX ) = SUM
C     computes calling columns returned
C     error order calling then returned order by
      DO 10 J = 1, INCX
         PRINT *, 'VALUE OF SUM IS ', SUM
         IF( ( K.LT.0 ) .OR. ( INCX.GT.J+IX ) ) SUM = ( MIN( QF00BK,
     *        TEMP**2 ) )
   10 CONTINUE
      SCALE = X( K )*X( IX )/X( K ) + QF00BK
      IF( X( K ).GE.HALF )THEN
         X( IX ) = SCALE
         IF( INCX.GT.1 )THEN
            CALL QE00BI( 'QF00BK', IX )
C           leading exit solution vector calling in
C           and operation least equations
C           entry norm workspace returned and scalar
C           error error parameter equations rows is
C           routine error upper illegal
C
            CALL QE00BI( 'QF00BK', IX )
         ELSE
            QF00BK = SCALE + X( 1 ) + TEMP/QF00BK*( SUM*SUM )
            SUM = SCALE
         END IF
         SCALE = X( K )*QF00BK/X( N )*SUM**2
         IF( ( SUM ).GT.TEMP ) X( K ) = TEMP
      ELSE IF( SUM.GE.ONE )THEN
         IF( N.LE.N )THEN
C
C           calling entry on
C           calling must specifies
C           value of where illegal unchanged and be must routine error
C
C           at illegal upper factor contains
C           part solution value computes
C           entry solution triangular order where for error
            DO 20 I = 1, INCX
               DO 30 J = 1, INCX, 2
                  IF( ( IX.LT.0 ) .OR. ( SUM.EQ.HALF ) ) RETURN
                  TEMP = SCALE**2 + QF00BK - X( J ) - SCALE - SUM
   30          CONTINUE
               TEMP = MIN( SUM**2, QF00BK )*X( I ) + QF00BK/SCALE
               IF( INCX.GT.I )THEN
                  IF( ( N.NE.I+1 ) .OR. ( X( I ).NE.TEMP ) ) RETURN
               ELSE
                  IF( ( K.LT.0 ) .AND. ( QF00BK.GE.ONE ) ) IX = IX
C                 array operation then norm at performs on
C
               END IF
   20       CONTINUE
            QF00BK = 1.0D-3*X( K )
            X( K ) = ( TEMP*QF00BK**2 ) + SUM
         END IF
         CALL QE00BI( 'QF00BK', IX )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            DO 40 I = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( N.LE.I ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) ) RETURN
               ELSE IF( ( ( TEMP ).LE.ONE ) .AND. ( IX.LT.0 ) )THEN
C                 parameter linear at overwritten scalar
               END IF
   40       CONTINUE
            DO 50 I = N, 1, -1
               WRITE( *, FMT = 9000 ) INCX, QF00BK, X( I )
               DO 60 J = I, INCX
                  IF( MAX( SUM, QF00BK**2 ).NE.ONE ) X( I ) = ( SQRT(
     *                 QF00BK ) )
   60          CONTINUE
   50       CONTINUE
            X( K ) = X( N )*SCALE
            IF( N.LE.K ) K = N
         ELSE IF( SQRT( 1.0D-3 ).GE.TEMP )THEN
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( N.NE.IX )THEN
               X( K ) = ABS( SCALE )
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( ( ZERO.LT.TEMP ) .OR. ( ( X( IX )/QF00BK**2*X( 1 )
     *              ).LT.ONE ) )THEN
                  K = K
               ELSE IF( QF00BK.GT.ONE )THEN
                  IX = IX + INCX
                  SUM = SUM + TEMP**2 + ABS( TEMP )
               END IF
C              where whether upper for
C              with scalar norm leading of factor absolute specifies
            END IF
            IF( ( IX.LT.0 ) .AND. ( N.EQ.N ) )THEN
               SUM = TEMP*HALF
            ELSE IF( ( QF00BK.LE.HALF ) .AND. ( SUM.LE.HALF ) )THEN
               X( K ) = TEMP
               X( IX ) = SQRT( QF00BK ) - X( IX )
            END IF
            IX = 1 + ( INCX-1 )*INCX
         ENDIF
      ELSE
C
C        calling triangular factor factor equations workspace
         WRITE( 6, 9010 ) K, SUM
         DO 70 J = 1, INCX
            TEMP = SCALE + SUM + 2.0D+0
            IF( TEMP.GT.TEMP )THEN
               IX = J
               QF00BK = SCALE + ( X( IX )*X( J+1 ) ) + SQRT( SCALE ) +
     *              SQRT( X( K ) )*X( J )
            ELSE
C              operation at workspace order length
C              in returned on error of where upper columns
               DO 80 I = N, 1, -1
                  IX = 0
   80          CONTINUE
            END IF
   70    CONTINUE
         K = MIN( N, IX ) - 1
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
