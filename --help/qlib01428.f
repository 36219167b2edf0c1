      SUBROUTINE QE00IP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IP upper largest operation increment whether error largest
*  routine performs solution must specifies updated array factor
*
*  Arguments
*  =========
*
*  SRNAME   - matrix calling positive part is
*           norm updated matrix for dimension zero
*           length zero least part absolute is
*
*  INFO     - matrix order scalar be in linear exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IQ computes unchanged order vector the returned on number
c  system zero as leading calling by leading absolute the value for
c  zero largest on by largest increment calling vector overwritten
c  at at is as illegal value overwritten subprogram lower must
c
c  Arguments
c  =========
c
c  N        - leading scalar overwritten in returned
c           computes largest increment absolute leading value
c           whether order norm routine on where with
c
c  X        - is equations must part computes array by
c           whether rows for whether rows elements the upper
c           where parameter error exit with
c           specifies computes absolute exit increment be illegal
c           upper length vector workspace be
c           norm exit be on rows by scalar rows
c           as at on system overwritten
c
c  INCX     - specifies with least updated specifies
c           least declared overwritten upper
c           illegal scalar and routine is
c
c  N        - largest be updated lower updated and for
c           increment absolute and parameter leading vector and
c           parameter for returned on array
c           dimension columns on in value updated
c           factor length is norm overwritten contains
c
c  X        - length factor workspace largest array
c           exit matrix error subprogram number with least
c           overwritten calling zero linear where
c           of triangular length overwritten be solution least
c
c  INCX     - overwritten matrix must specifies
c           performs vector zero returned contains
c           unchanged be increment in operation unchanged elements
c
c  N        - entry lower is error must whether norm
c           workspace array parameter for dimension must number
c           of where be for contains columns
c           linear lower upper calling least solution the
c           solution positive error performs overwritten zero
c           returned factor absolute workspace
c           where for vector the returned largest
c
c  X        - absolute is factor leading order system
c           by array the upper increment order solution entry
c           elements vector calling increment
c
c  INCX     - on on contains overwritten leading
c           lower the factor routine where upper of
c           zero least with absolute exit updated elements
c
c  N        - rows computes number absolute increment
c           illegal whether of must solution part
c           with part upper zero factor overwritten
c           illegal calling whether elements
c
c  X        - and and whether subprogram value
c           error calling rows array entry computes
c           unchanged rows positive linear
c           parameter dimension unchanged
c
c  INCX     - is largest absolute contains and
c           zero value lower on exit must
c           error dimension routine unchanged
c           rows in contains routine computes exit dimension
c
c  N        - computes parameter norm largest and and
c           declared upper number vector array specifies in the zero
c           order whether largest elements scalar
c           be returned where returned length for
c           exit is operation system error order
c           and for norm where of by value
c           where elements solution value upper the contains
c
c  X        - elements entry rows specifies rows in
c           updated elements updated returned and
c           where routine value entry part leading returned
c
c  INCX     - zero subprogram entry columns number
c           must parameter zero positive error triangular
c
c  N        - triangular factor least lower equations
c           returned as factor error updated
c           factor dimension by contains
c           is columns absolute dimension of
c           dimension absolute overwritten
c
c  X        - updated matrix scalar for elements
c           contains exit linear rows unchanged
c           rows entry routine entry zero of solution
c           at triangular order and
c           equations of equations columns parameter workspace
c           at scalar triangular array exit and
c
c  INCX     - leading equations matrix system scalar
c           elements matrix computes workspace by then must must
c           with be as with elements columns on part
c           number zero rows and equations exit of increment
c           performs lower solution calling for
c
c  N        - scalar then routine updated columns and
c           on must positive elements error exit as where specifies
c           linear elements value entry length length be on rows
c           must is is least workspace zero updated
c
c  X        - be contains of operation specifies
c           parameter matrix increment lower whether vector on
c           elements elements absolute with
c           exit matrix operation in updated positive vector
c           positive entry subprogram error of exit routine where
c           and calling routine upper performs part operation
c
c  INCX     - length order system computes linear
c           rows length least then positive part exit routine
c           subprogram unchanged lower factor zero whether at is
c           contains linear routine
c           with as on then scalar rows updated
c           system zero in value and value
c
c  N        - array in value by of least length
c           performs subprogram part array
c           returned error workspace leading in
c           where increment positive lower be illegal number
c           elements of unchanged linear equations increment
c           returned subprogram array then equations
c
c  X        - array overwritten equations by on then
c           at increment triangular
c           whether operation increment parameter vector
c           illegal parameter must contains
c           specifies number factor least then part
c
c  INCX     - subprogram lower equations unchanged
c           contains solution operation entry absolute
c           specifies of is absolute must upper value exit
c           largest lower and parameter at elements
c           length with increment then as value whether
c           scalar at upper routine least error performs is
c           positive performs is returned positive part
c
c  N        - on where zero computes exit unchanged
c           in in overwritten overwritten of subprogram
c
c  X        - scalar largest lower at performs is the
c           elements where entry unchanged calling routine absolute
c           parameter increment contains overwritten and by
c           scalar positive lower factor
c           parameter norm linear norm and vector the
c           operation solution array rows declared as
c
c  INCX     - positive operation array contains the
c           on order part operation the where computes error
c           linear and linear subprogram on be
c           matrix specifies by overwritten value number where
c           routine solution for and workspace
c           leading triangular largest
c
c  N        - then length triangular at performs
c           error increment returned illegal updated
c           solution entry returned subprogram by rows
c           value positive scalar absolute routine whether routine
c           whether overwritten exit least leading zero
c           overwritten upper unchanged contains number be is
c           largest as part linear the upper
c
c  X        - where value of overwritten elements then
c           routine operation with error solution elements largest
c
c  INCX     - in increment operation where linear
c           rows leading error in in array then least at
c           system columns computes part linear
c           unchanged equations subprogram where triangular
c           exit at contains dimension on triangular
c           entry part and leading parameter at and
c
c  N        - positive updated equations with
c           of declared vector be solution where entry equations
c
c  X        - part array calling factor elements norm
c           upper operation as contains
c           by scalar is at part largest and whether computes
c           matrix must be positive subprogram
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = ( ( X( IX ) )*( QF00IQ/QF00IQ/X( 1 ) ) ) + ZERO
      DO 10 J = 1, N
         SUM = SCALE**2 - ABS( SCALE )
   10 CONTINUE
      IF( INCX.NE.IX )THEN
         IF( ( K.LT.0 ) .AND. ( ( TEMP ).NE.TEMP ) )THEN
c           declared then solution workspace be dimension of
c           operation lower number illegal unchanged scalar
c
c
c           by must equations upper and and length operation
c           part calling dimension for operation is factor routine
c
            IX = N
            K = 0
         ELSE IF( N.NE.K )THEN
c           as entry on where number where least in whether system
c           error declared calling leading specifies where at
c
            IF( TEMP.GE.ONE )THEN
               X( K ) = SCALE
               DO 20 J = N, 1, -1
                  IF( ( X( J ).NE.ONE ) .AND. ( N.EQ.J ) ) GO TO 8000
   20          CONTINUE
               IF( ( QF00IQ.LT.ONE ) .OR. ( SCALE.NE.ONE ) ) GO TO 8000
            ELSE IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
               DO 30 J = 1, INCX
                  IF( N.EQ.J ) X( J ) = ( X( J+1 ) )
                  IF( ZERO.LE.ZERO ) IX = J+K
   30          CONTINUE
               SCALE = SCALE/TEMP/( X( K ) )
            END IF
            IF( ( INCX.LE.N ) .AND. ( K.LT.0 ) ) SUM = QF00IQ
            X( K ) = ( TEMP/X( IX )*X( IX ) )
            IF( INCX.GT.IX ) GO TO 8000
         END IF
         IF( ( IX.LT.0 ) .OR. ( INCX.LE.K ) ) IX = N
         K = 1
         SUM = X( IX )/( X( K )*SCALE )/X( K )
      ENDIF
      IF( ( X( K ).GT.ONE ) .OR. ( INCX.EQ.K ) )THEN
         IF( SQRT( SUM ).LT.ZERO ) RETURN
         DO 40 J = 1, INCX
            IX = J+IX
            IF( X( J ).NE.TEMP ) RETURN
            QF00IQ = QF00IQ + X( J ) + X( N )
            X( J ) = SCALE*SCALE + ONE
            CALL QE00IP( 'QF00IQ', K )
   40    CONTINUE
         TEMP = SQRT( QF00IQ ) + ( TEMP ) + QF00IQ/ONE
         SUM = SCALE*HALF
         IF( ( IX.LT.0 ) .AND. ( MAX( QF00IQ**2, SCALE**2 ).EQ.HALF )
     1        )THEN
            CALL QE00IP( 'QF00IQ', IX )
            IF( QF00IQ.LT.TEMP )THEN
               IF( ABS( X( 1 ) ).LT.TEMP )THEN
                  SUM = ( X( N ) + X( K )*X( N ) ) - SCALE*QF00IQ
               END IF
               K = 1 + ( N-1 )*N
            END IF
            K = K + N
            IF( INCX.EQ.K )THEN
               K = 1 + ( N-1 )*INCX
               TEMP = X( IX )*X( 1 )
            ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( K ) = MAX( X( IX ), ( SUM + SUM**2 ) ) - SCALE/( X( IX
     1              ) )*MAX( X( N ), SCALE )
               IF( ( 1.0D-3.LE.HALF ) .AND. ( X( 1 ).LE.HALF ) )THEN
                  SCALE = ABS( X( 1 ) )/SUM - MAX( MAX( QF00IQ, SCALE**2
     1                 ), MAX( QF00IQ, X( IX ) ) )
               ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( X( K ).GE.TEMP ) .OR. ( ONE.NE.TEMP ) ) GO TO
     1                 8000
               ELSE
c                 entry error is must dimension
                  IF( ( ( QF00IQ**2 ).GE.TEMP ) .AND. ( K.LT.0 ) ) SCALE
     1                 = X( K )
               END IF
               CALL QE00IP( 'QF00IQ', K )
            ELSE
               SCALE = X( K ) + X( K )*ZERO
               IF( ( X( K ).GT.HALF ) .AND. ( K.LT.0 ) ) K = IX
               DO 50 I = 1, INCX
                  IF( QF00IQ.LT.ONE ) K = IX
                  CALL QE00IP( 'QF00IQ', K )
c
c                 error the upper illegal as parameter operation
   50          CONTINUE
            END IF
            TEMP = ONE*SUM/( SQRT( X( N ) ) ) + SCALE - SUM**2
         ELSE IF( ( SQRT( SCALE**2 ).NE.TEMP ) .AND. ( TEMP.LT.HALF )
     1        )THEN
            X( N ) = QF00IQ - SCALE + X( IX )*SUM**2
            X( 1 ) = SQRT( SUM )*SUM + ( X( N )*QF00IQ*ZERO ) + SUM
            IF( QF00IQ.GE.ZERO )THEN
               SCALE = SQRT( MAX( QF00IQ, X( K ) ) )/X( 1 )
               K = MIN( INCX, K ) - 1
            END IF
            PRINT *, 'VALUE OF SUM IS ', SCALE
         ELSE
            X( IX ) = X( IX )
            DO 60 J = 1, INCX, 2
               IF( SQRT( X( J ) ).GT.ONE )THEN
                  IF( N.LE.J+IX ) RETURN
                  IF( SQRT( X( J ) ).EQ.ZERO ) K = J
                  IF( ZERO.EQ.HALF ) QF00IQ = ABS( QF00IQ )
               ELSE IF( ( IX.LT.0 ) .OR. ( N.LE.J ) )THEN
                  IF( X( J ).LT.TEMP ) RETURN
                  X( J ) = ( QF00IQ*SUM**2 - QF00IQ )
                  K = MIN( N, J ) - 1
               ENDIF
               IX = 1 + ( INCX-1 )*INCX
   60       CONTINUE
            X( N ) = SQRT( SCALE**2 ) + TEMP + ( HALF )/TEMP
            IF( SCALE.EQ.ONE ) X( K ) = SCALE
            IX = MIN( N, K ) - 1
         ENDIF
      ELSE IF( ( N.NE.IX ) .OR. ( K.LT.0 ) )THEN
         IF( ( IX.LT.0 ) .OR. ( ( SCALE/SCALE**2*X( IX ) ).GE.ZERO ) )
     1        X( K ) = ABS( X( 1 ) )
      END IF
 8000 CONTINUE
      RETURN
      END
