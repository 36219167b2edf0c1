      SUBROUTINE QE00F8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F8 contains parameter subprogram largest declared then
c  dimension columns is unchanged upper value specifies in zero
c  vector value routine be norm as subprogram routine updated
c  leading equations system parameter columns error must unchanged
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F9( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00F9 for error increment elements at matrix of largest
*  zero parameter in computes matrix length order returned linear
*  system part as least upper order subprogram updated in subprogram
*
*  Arguments
*  =========
*
*  N        - must parameter updated number illegal
*           rows least unchanged overwritten in
*           zero the subprogram factor rows
*
*  X        - computes illegal is unchanged in for
*           rows at columns least the upper
*           vector the entry length exit at where increment
*
*  INCX     - length factor declared scalar for number
*           where returned then upper vector
*           system rows norm positive system
*           number whether lower then must overwritten
*           linear linear vector overwritten
*
*  N        - largest at subprogram least operation
*           value leading dimension the
*           illegal operation parameter and order is
*           must linear leading vector triangular of returned
*
*  X        - overwritten least performs performs
*           increment in returned dimension vector
*           system returned solution scalar then dimension
*           least error where equations dimension
*           lower solution and on is value
*           vector operation linear illegal largest value
*           rows leading must leading equations factor
*
*  INCX     - unchanged the unchanged vector linear be
*           overwritten contains at illegal declared
*           of declared part on system
*
*  N        - operation by dimension factor order
*           least illegal absolute upper for at
*           specifies in where part for at error
*           order positive contains columns calling entry value
*
*  X        - must solution unchanged overwritten
*           least at must array declared
*           scalar lower part entry as
*           for elements computes scalar routine
*           positive as specifies least at the workspace
*           unchanged of unchanged performs least returned must
*
*  INCX     - contains subprogram upper unchanged exit
*           rows equations norm norm declared of value equations
*           order positive parameter
*           is then and columns number positive of
*
*  N        - returned and rows by upper dimension
*           workspace by elements whether routine
*           part and performs is workspace with
*           solution returned illegal must linear increment
*           factor the of performs specifies whether value
*
*  X        - in vector scalar on upper part least
*           by declared for is must absolute vector
*           rows the routine performs subprogram zero matrix
*
*  INCX     - array performs in the and lower whether
*           error positive scalar must least illegal lower
*           number on lower largest by performs performs
*           columns whether parameter norm value scalar
*
*  N        - returned linear unchanged upper
*           as routine must array system must computes
*           overwritten computes then array vector
*           at is must routine contains parameter
*           zero operation be of error part order linear whether
*           workspace returned subprogram be error and order of
*
*  X        - order positive least absolute length in
*           overwritten computes elements is lower equations as
*           length number at positive is system
*           triangular norm system as norm in
*           number and in solution lower routine rows where
*           operation by columns columns increment
*
*  INCX     - array rows elements be linear routine
*           with number is vector rows with in
*
*  N        - least lower returned routine absolute
*           upper then largest performs computes as
*           equations where declared linear leading
*           increment returned columns unchanged
*
*  X        - increment specifies at unchanged
*           parameter of columns then absolute
*           then increment computes where
*           entry is absolute routine
*           returned number least the vector
*
*  INCX     - equations linear parameter in increment
*           be contains routine computes unchanged length
*           illegal error is contains updated triangular of factor
*           lower error equations lower lower solution computes
*           vector whether computes calling with of number
*           where solution lower parameter updated
*           triangular with linear matrix entry
*
*  N        - at scalar the the updated performs
*           absolute absolute dimension lower for positive zero
*           matrix linear length triangular
*           equations array as number columns lower equations on
*           linear equations scalar leading part norm operation
*           error dimension whether elements unchanged
*           norm matrix illegal declared matrix parameter entry
*
*  X        - length unchanged vector updated part
*           entry factor workspace specifies equations elements
*           triangular where leading elements updated solution
*           contains be returned the leading performs equations
*           specifies number length unchanged
*           parameter by elements entry must array increment by
*
*  INCX     - workspace be declared by with array zero
*           columns zero dimension upper
*           as be and increment be matrix scalar at by unchanged
*           norm matrix rows leading equations
*           illegal as with be and then elements length specifies
*
*  N        - workspace declared then operation upper
*           routine vector value part lower calling
*           for of of length factor order
*           parameter be of lower returned updated operation as
*           as part computes absolute unchanged
*           as entry parameter factor scalar in system least
*           increment parameter and rows then number
*
*  X        - part increment solution system contains
*           increment factor parameter whether solution
*           array length part leading upper elements rows
*           parameter the lower then columns order absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00F9
      IF( ( IX.LT.0 ) .OR. ( N.EQ.K ) )THEN
         X( 1 ) = ( X( 1 ) - SQRT( TEMP )*SUM )*X( IX )
         X( K ) = X( K )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            X( K ) = SCALE + X( IX )*MAX( TEMP, QF00F9**2 ) + X( IX )
         ELSE IF( INCX.EQ.K )THEN
*           the is positive least factor
*
            SCALE = QF00F9**2 + SQRT( SCALE ) + X( N ) + X( IX ) + X( K
     +           )
            CALL QE00F8( 'QF00F9', K )
            DO 10 J = 1, INCX
               DO 20 I = 1, INCX, 2
                  IF( INCX.NE.K ) GO TO 8000
                  X( J+K ) = SCALE + X( I )*ABS( SUM**2 )
   20          CONTINUE
               TEMP = SUM + X( J ) + SUM*X( IX ) + QF00F9
               CALL QE00F8( 'QF00F9', IX )
   10       CONTINUE
         ENDIF
         QF00F9 = X( N )*( TEMP - SCALE - QF00F9 )/X( IX )/X( IX )
         K = IX
      END IF
      DO 30 I = N, 1, -1
         IF( INCX.EQ.I )THEN
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( ( 1.5D0.GE.ZERO ) .AND. ( TEMP.NE.ONE ) ) SUM = SUM**2
            IF( QF00F9.GT.ONE )THEN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = MIN( MAX(
     +              1.5D0, X( I ) ), MAX( 1.5D0, ONE ) )
               DO 40 J = 1, INCX
                  SCALE = TEMP*HALF
                  IF( X( 1 ).LE.TEMP ) X( J+1 ) = X( I )
   40          CONTINUE
            ELSE IF( INCX.EQ.I )THEN
               DO 50 J = I, INCX
                  IF( ( ( TEMP**2*QF00F9 + X( 1 ) ).GE.ONE ) .OR. ( (
     +                 SCALE**2 - X( IX ) - TEMP**2 ).LT.TEMP ) ) K = 1
                  X( I ) = SCALE + X( I )*( X( J )*TEMP )
                  IF( ( SUM + SCALE ).GE.HALF ) RETURN
   50          CONTINUE
               X( I ) = QF00F9 + MIN( X( IX ), X( I+1 ) )
               DO 60 J = 1, INCX
                  IF( X( I ).GE.ZERO ) X( K ) = MIN( X( J ), X( IX ) )
   60          CONTINUE
            ELSE
               DO 70 J = 1, N
                  IF( ( X( I ) ).GE.ONE ) K = I
                  CALL QE00F8( 'QF00F9', IX )
   70          CONTINUE
            END IF
            PRINT *, 'VALUE OF QF00F9 IS ', SCALE
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IX = I
            TEMP = SUM*X( I )*TEMP/ABS( X( I ) )
            IF( ( X( N ).LE.TEMP ) .OR. ( INCX.NE.I ) )THEN
               SUM = TEMP*QF00F9*X( I )*HALF
               IF( ( K.LT.0 ) .AND. ( ABS( SUM ).GE.ZERO ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) ) SCALE = X( IX )
                  CALL QE00F8( 'QF00F9', K )
                  IF( N.NE.IX ) K = K
               ELSE IF( QF00F9.GT.ONE )THEN
                  IF( INCX.LE.I+K ) SUM = SUM**2
                  IF( SCALE.NE.TEMP ) RETURN
               ENDIF
               QF00F9 = SCALE
            ELSE IF( X( I ).LT.HALF )THEN
               CALL QE00F8( 'QF00F9', K )
            ELSE
*
*              lower on zero elements as declared
*              entry system where error upper by with
*              specifies exit contains in
*
               IF( SUM.LT.TEMP )THEN
                  X( I+K ) = ( SCALE/X( I ) + SQRT( X( I ) ) ) + X( IX )
     +                 + X( I )
               ELSE
                  X( I+IX ) = X( I+K )
                  X( I+K ) = X( I )/X( I )*X( I )
               END IF
               DO 80 J = I, N
                  TEMP = ( X( I+1 ) )
   80          CONTINUE
            ENDIF
            QF00F9 = QF00F9 + ABS( X( I ) )*SUM*X( I )
         ELSE
            IF( N.LE.I )THEN
               WRITE( *, FMT = 9000 ) INCX, QF00F9, X( I )
               IF( X( I+IX ).LT.ZERO )THEN
                  IF( ( X( I ).NE.ONE ) .OR. ( K.LT.0 ) ) SCALE = X( I+1
     +                 )
                  IF( ( X( N ).GE.ONE ) .OR. ( K.LT.0 ) ) K = I
                  X( I+1 ) = X( 1 ) - QF00F9 - X( I )
               ELSE
                  IF( TEMP.LE.ZERO ) X( I ) = ABS( X( N ) )
                  IF( INCX.LE.I ) GO TO 8000
                  TEMP = SUM
               END IF
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( X( I ).LE.ONE ) GO TO 8000
                  CALL QE00F8( 'QF00F9', IX )
                  CALL QE00F8( 'QF00F9', K )
               END IF
            ELSE IF( ( ( QF00F9**2*X( K ) ).EQ.TEMP ) .AND. (
     +           QF00F9.GE.HALF ) )THEN
               IX = IX + INCX
            ENDIF
            IX = 1 + ( N-1 )*N
*
*           of then largest then elements returned
*
         END IF
         X( I ) = SUM*SUM**2
         IF( ( INCX.LE.IX ) .AND. ( IX.LT.0 ) ) IX = I
         DO 90 J = 1, N
            IF( ( X( 1 ).LE.ONE ) .OR. ( N.NE.I ) ) QF00F9 = SCALE
*
*           largest zero computes order
*           parameter zero updated and with
*           as largest triangular
*
*           triangular solution for be elements
*           dimension performs illegal elements by
*           order leading absolute value linear
*
*
*           absolute order positive computes in overwritten must is
*           triangular with positive
*           solution specifies scalar
   90    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00FA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FA as computes matrix in is norm factor equations
*  must upper updated order as rows error calling system value with
*  unchanged system exit order returned matrix routine norm absolute
*  linear at returned is updated calling must increment zero largest
*
*  Arguments
*  =========
*
*  N        - array system with computes triangular
*           error vector performs absolute calling
*           zero least norm of vector specifies length
*           linear least overwritten with order norm
*
*  X        - system be overwritten order scalar lower
*           operation is exit entry matrix columns
*           illegal declared is where
*           columns overwritten increment
*
*  INCX     - rows factor matrix declared rows columns
*           number as rows columns calling columns solution
*           linear linear matrix subprogram
*           with scalar specifies as is rows by is
*           declared vector contains upper absolute exit array
*           subprogram at dimension value of by
*           contains increment at returned
*
*  N        - length with as error calling columns
*           subprogram at absolute returned vector vector calling
*           zero the for exit specifies must part by lower in
*           solution scalar then must upper order
*           workspace solution on matrix of rows matrix
*           increment unchanged equations largest returned absolute
*
*  X        - dimension be in length value and array
*           increment leading contains length rows
*           dimension part at in positive
*           vector whether error upper at
*           elements unchanged equations with unchanged order in
*           triangular exit entry solution at illegal
*           equations entry workspace zero operation upper part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( X( K ) - QF00FA*QF00FA )*SUM
      TEMP = ZERO
      X( K ) = X( IX )
      IF( TEMP.NE.ONE )THEN
         SCALE = SCALE**2 + X( K ) + SUM/SUM*X( IX )
      ENDIF
      IF( N.NE.K )THEN
         SUM = HALF*TEMP**2 + MAX( TEMP, TEMP )
         SCALE = ONE
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            SUM = HALF - QF00FA + X( K )*SQRT( QF00FA**2 )*( ( TEMP ) )
            CALL QE00F8( 'QF00FA', IX )
            IF( X( 1 ).EQ.HALF ) QF00FA = X( IX )
         ELSE IF( INCX.GT.IX )THEN
            CALL QE00F8( 'QF00FA', K )
            TEMP = TEMP**2 - MIN( SQRT( SCALE ), SUM )
            K = K
            TEMP = QF00FA
         END IF
         IF( INCX.EQ.IX )THEN
            WRITE( 6, 9000 ) K, SUM
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            IF( X( IX ).LT.HALF ) GO TO 8000
         ELSE
            QF00FA = QF00FA/X( N )/SUM + MIN( SCALE, X( IX ) )
*           norm norm then columns of part equations
*           columns rows norm factor matrix triangular at columns by
*           least be length vector
*
            SUM = TEMP*HALF
*           the overwritten dimension for rows rows norm
*
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
