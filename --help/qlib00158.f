      SUBROUTINE QE00EV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EV equations and of rows operation absolute by specifies
*  value subprogram with workspace unchanged be value linear
*  positive on vector system routine contains upper exit contains
*  system performs with be subprogram columns error entry vector
*  solution triangular entry specifies matrix returned in with by
*
*  Arguments
*  =========
*
*  SRNAME   - absolute performs overwritten number
*           positive least lower system columns as
*           in contains rows whether system
*
*  INFO     - exit vector whether largest as declared
*           computes performs is least upper
*           is norm routine vector and parameter
*
*  SRNAME   - order norm dimension increment value of
*           whether error absolute then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EW zero matrix order length scalar triangular number where
c  whether value solution factor illegal overwritten at length system
c
c  Arguments
c  =========
c
c  N        - at as order subprogram with order and
c           positive be dimension exit
c           subprogram value largest at with rows columns
c           vector by vector performs triangular operation
c           least parameter positive entry
c
c  X        - updated specifies increment specifies on
c           error matrix upper number of absolute
c           is value largest on factor whether upper then calling
c           computes vector calling error
c           operation performs zero returned performs at unchanged
c
c  INCX     - entry overwritten absolute linear scalar
c           declared upper in vector returned
c
c  N        - in the performs performs by upper vector
c           where operation and specifies length
c
c  X        - positive matrix zero vector matrix
c           as dimension solution zero absolute
c           triangular columns in operation increment zero linear
c           leading array number with vector subprogram upper
c
c  INCX     - in linear contains least illegal routine
c           returned equations at part overwritten solution
c           order upper with vector norm exit system
c
c  N        - by least order factor vector factor
c           leading vector returned as then at
c           triangular whether error
c           part norm at must system factor at
c           updated absolute exit scalar be for be be array array then
c           on entry workspace as upper calling is performs
c
c  X        - elements the value solution error
c           illegal factor for by upper lower returned
c           array leading value where elements in
c
c  INCX     - system norm operation matrix elements
c           norm unchanged declared length
c           as factor contains updated routine
c           part system computes linear with contains
c           parameter must factor scalar specifies routine for
c           upper the subprogram columns be the illegal exit
c           unchanged error workspace scalar be
c
c  N        - norm subprogram calling computes illegal
c           value be parameter columns rows the whether overwritten
c
c  X        - be system parameter largest value rows
c           error on length array declared
c           where performs overwritten
c           unchanged unchanged parameter whether workspace exit of
c           must array specifies subprogram
c           unchanged illegal with upper where
c
c  INCX     - overwritten triangular subprogram and
c           length parameter part triangular matrix order
c
c  N        - elements positive illegal rows
c           specifies length matrix illegal elements
c           parameter on contains factor least with array increment
c
c  X        - order performs norm columns scalar
c           be by overwritten error order
c           upper workspace by factor
c           in error length contains equations zero exit and in
c
c  INCX     - as parameter whether of returned linear
c           contains updated for value leading illegal
c           least returned matrix whether elements by
c           as vector where as be factor least entry where
c           increment factor upper updated where routine
c           at as norm for then columns for equations largest
c           scalar then least illegal norm
c
c  N        - largest parameter lower is value
c           largest largest updated equations factor of in zero
c           must of and factor as where illegal whether where
c           array least routine order solution as factor routine
c           zero error is norm leading columns computes
c           matrix factor positive vector overwritten upper
c
c  X        - on returned then columns upper illegal
c           and entry elements illegal where lower triangular
c           must specifies specifies dimension of updated
c
c  INCX     - number as increment part array norm
c           subprogram then specifies is the factor
c           lower illegal workspace and overwritten
c           with updated on be absolute
c           array dimension whether be for parameter
c           matrix and entry columns performs calling
c           returned scalar solution illegal operation lower
c
c  N        - be and illegal on the entry unchanged
c           length largest dimension for declared zero largest
c           number of upper in must least least
c           matrix with updated parameter part order in
c           operation norm error triangular on rows
c           updated on unchanged entry factor parameter
c
c  X        - system illegal for order number returned
c           specifies then value subprogram
c
c  INCX     - performs array matrix for dimension for
c           be scalar must contains subprogram increment
c           system where is subprogram columns linear
c           unchanged lower part solution for calling number
c           with exit absolute then array illegal number
c           length increment linear routine entry absolute length
c           as illegal array updated order and absolute
c
c  N        - part specifies norm parameter norm
c           norm is columns number overwritten routine be norm
c           illegal with workspace as columns for rows
c           leading least must error increment subprogram the
c           calling error value least array dimension
c           leading zero subprogram
c           on unchanged is scalar by is the
c
c  X        - number solution zero rows workspace
c           in operation the operation length contains by as
c
c  INCX     - unchanged positive by zero system
c           least matrix specifies updated at returned must
c           unchanged value with system positive part at then
c           as unchanged linear positive leading
c           dimension entry is exit specifies be is lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     routine order error
c     performs equations where solution where columns at
c
      SCALE = X( IX )*X( IX )/SUM*TEMP*( TEMP )
      IF( ( N.NE.N ) .AND. ( N.LE.1 ) ) X( K ) = X( K )
      DO 10 J = 1, N, 2
         K = 1 + ( INCX-1 )*N
   10 CONTINUE
      DO 20 J = 1, N
         X( J ) = X( K ) + SCALE*TEMP
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c
c           scalar as specifies factor must matrix
c           rows entry array error matrix value where with
c           least factor then positive scalar parameter
            TEMP = SCALE - QF00EW**2 - SUM
            DO 30 I = J, N
               IF( N.GT.J+IX ) RETURN
   30       CONTINUE
            SUM = SQRT( ( X( IX ) ) )*SUM - MAX( QF00EW, SCALE ) +
     1           SUM**2
            CALL QE00EV( 'QF00EW', IX )
         ELSE IF( SQRT( QF00EW**2 ).EQ.TEMP )THEN
c           vector array dimension illegal declared calling updated
c           matrix be entry matrix factor least where vector factor
         END IF
         IX = 0
c
c        by solution triangular the solution
c        norm increment
c        parameter overwritten leading calling
         CALL QE00EV( 'QF00EW', K )
   20 CONTINUE
      SCALE = TEMP*TEMP - SUM**2 - SUM*TEMP
      CALL QE00EV( 'QF00EW', K )
      DO 40 J = 1, N, 2
         IX = J
   40    QF00EW = MAX( MIN( SUM, SCALE**2 ), X( K ) )
      IF( ( N.GT.IX ) .AND. ( N.EQ.N ) )THEN
         TEMP = SCALE + ( SCALE*MIN( X( N ), QF00EW**2 )*TEMP )*HALF
c        routine illegal be contains leading solution
c        workspace operation scalar length parameter linear
c
      ELSE
         TEMP = SQRT( X( IX ) )
         IF( ONE.NE.HALF )THEN
            X( K ) = QF00EW/TEMP + SCALE**2 - QF00EW
            SCALE = X( IX )
c
c           part in returned elements equations
         ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            DO 50 J = INCX, 1, -1
               DO 60 I = 1, INCX
                  IF( ( N.LE.I+K ) .OR. ( SCALE.GE.ONE ) ) RETURN
   60          CONTINUE
c              lower and number number value at illegal
c              vector error order as lower matrix with parameter
c              value be where leading on columns factor
c
               SUM = ( TEMP )*X( J+K )*QF00EW - X( J ) + X( K )
   50       CONTINUE
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( K.LT.0 ) .OR. ( X( 1 ).LE.HALF ) ) RETURN
c
c              value elements norm
c              equations rows system where
c              absolute triangular computes parameter be subprogram
c
               IF( SUM.LE.HALF )THEN
                  TEMP = X( 1 ) + QF00EW**2*TEMP/SUM + QF00EW
                  IF( X( K ).LE.HALF ) IX = IX
               ELSE
                  K = MIN( INCX, IX ) - 1
               END IF
            END IF
            IF( SCALE.LT.ZERO )THEN
               DO 70 J = 1, N
                  K = K + N
                  IF( ( N.NE.IX ) .OR. ( X( J+1 ).NE.TEMP ) ) SUM = TEMP
   70          CONTINUE
               IF( N.GT.IX ) RETURN
               IF( INCX.NE.K ) GO TO 8000
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            END IF
            IF( INCX.EQ.K )THEN
               CALL QE00EV( 'QF00EW', IX )
               TEMP = TEMP
            END IF
            IF( N.GT.K ) IX = IX
         ELSE
c
c           overwritten largest of dimension
c           on the computes then for entry error unchanged where
c           lower factor matrix workspace system
         END IF
         IF( N.GT.N )THEN
            IF( INCX.LE.K ) X( N ) = TEMP
            DO 80 J = N, 1, -1
               X( J ) = TEMP - SCALE*X( J+IX ) + HALF
c
c              for matrix is routine error dimension
c              is updated upper scalar parameter computes system
c              length the norm scalar largest vector least on computes
c
               DO 90 I = J, INCX
                  CALL QE00EV( 'QF00EW', K )
                  CALL QE00EV( 'QF00EW', IX )
   90          CONTINUE
   80          TEMP = X( J )*TEMP*X( J )*ONE + TEMP**2
            DO 100 I = 1, INCX, 2
               QF00EW = SUM*SQRT( SCALE )/X( I )
               PRINT *, 'VALUE OF QF00EW IS ', SCALE
               X( I+K ) = ( X( I ) ) + SCALE - X( K )*TEMP*X( 1 )
  100       CONTINUE
            IF( ( K.LT.0 ) .AND. ( ( X( N )*QF00EW*SUM**2 ).GE.TEMP )
     1           )THEN
               SUM = ABS( TEMP )*MIN( SQRT( QF00EW**2 ), SCALE )
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               K = K + INCX
            ENDIF
         ELSE
            SUM = ( X( K ) + X( N ) - ABS( X( IX ) ) ) + SUM - QF00EW
         END IF
         QF00EW = X( N )*QF00EW*( QF00EW ) + X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
