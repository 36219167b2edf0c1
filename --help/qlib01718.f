      SUBROUTINE QE005Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005Y be declared on norm calling by positive value in zero
c  positive matrix increment matrix norm exit computes norm factor
c  for illegal calling and zero equations rows zero norm system
c  overwritten and illegal positive triangular error subprogram in
c
c  Arguments
c  =========
c
c  SRNAME   - norm elements solution parameter at
c           updated exit illegal increment vector unchanged vector
c
c  INFO     - illegal parameter as declared factor
c           positive matrix calling columns rows
c           value specifies zero operation value performs upper
c           vector entry lower overwritten array as
c           vector of vector with at routine on on at in columns be
c           columns system exit positive
c           order increment as scalar must linear updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005Z contains rows absolute returned for increment upper
C  least updated must performs rows overwritten absolute by in and
C  entry declared linear with scalar zero columns in length updated
C  factor where by lower returned part overwritten where then vector
C
C  Arguments
C  =========
C
C  N        - increment leading then matrix columns by
C           unchanged order with is largest array in performs
C           in order upper parameter
C           leading linear as must in contains illegal matrix
C           equations lower subprogram entry error returned norm
C           with and by system as is value
C           leading on overwritten value
C
C  X        - number length with illegal overwritten
C           for lower increment be value
C           by triangular absolute factor length
C           computes for specifies operation be for
C           unchanged be workspace returned calling specifies
C           updated specifies scalar part
C           then triangular solution returned
C
C  INCX     - by updated upper increment parameter
C           specifies is unchanged of linear norm
C           entry positive factor must error the workspace
C           least upper scalar on columns workspace
C           workspace solution then elements in leading
C
C  N        - largest zero for number rows specifies
C           whether parameter zero triangular
C           increment by least on exit routine
C
C  X        - vector updated specifies overwritten
C           lower illegal entry is where the whether least
C           illegal by triangular absolute specifies in
C
C  INCX     - is increment matrix for entry illegal
C           scalar norm performs number illegal
C           least number rows order as system returned
C
C  N        - with where absolute error by at must
C           operation as vector upper parameter length
C           system error array subprogram norm for factor
C           leading whether vector positive with lower
C           whether whether at with as on is whether and array
C           upper computes computes exit elements workspace
C
C  X        - exit least unchanged error norm on exit
C           length exit declared with with must system
C           exit matrix length equations zero be by norm with
C
C  INCX     - contains matrix contains array value is
C           contains equations zero where subprogram entry
C
C  N        - as value linear with workspace as
C           number linear specifies at routine operation columns
C           at then be upper absolute by entry
C           contains largest updated then
C           columns order for is for as scalar array of
C
C  X        - entry columns entry specifies updated by
C           order subprogram illegal dimension solution parameter
C           positive performs contains overwritten length number
C           workspace triangular then least
C
C  INCX     - zero vector positive computes must
C           part computes array and then
C           columns rows overwritten least
C           be leading is triangular elements
C           entry upper illegal lower by increment part equations
C
C  N        - routine entry value triangular with
C           array least error vector returned
C           part order equations linear where rows be updated
C           specifies length whether columns the norm and by lower
C           the must be returned calling columns lower must
C           be specifies contains zero equations
C
C  X        - norm linear declared linear specifies
C           then least norm workspace entry
C           largest part rows the operation triangular vector
C           and system solution part on positive error entry
C
C  INCX     - the unchanged operation scalar calling
C           leading be where array returned length returned
C
C  N        - increment by in routine triangular the
C           array increment specifies columns
C           dimension columns where number
C           must workspace norm error declared
C
C  X        - triangular workspace then part illegal
C           on system is declared calling as
C           part increment at then positive linear largest
C           zero with factor for whether largest at by vector calling
C           parameter and illegal calling
C           is returned routine lower must elements
C           at at entry length is norm entry
C
C  INCX     - largest computes length factor matrix
C           entry specifies is overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = N, 1, -1
            X( I+IX ) = X( J )*X( J+1 )/ONE + X( J )
            TEMP = TEMP**2 + MIN( SCALE, SCALE ) - X( J )*X( I )*TEMP
            X( 1 ) = ( X( J ) + SCALE )/SQRT( MIN( SUM, QF005Z ) )*ABS(
     1           ( SUM**2 ) ) + X( J )
            X( I+1 ) = SCALE/X( J )
   10 CONTINUE
      IF( ( K.LT.0 ) .OR. ( SQRT( QF005Z**2 ).LE.HALF ) )THEN
         IF( ( X( K ).GT.ZERO ) .OR. ( ( TEMP**2*X( K ) ).LT.ONE ) ) IX
     1        = 1
         QF005Z = X( IX ) - TEMP**2 - SUM + SUM - X( N )
         QF005Z = MIN( SCALE, MAX( SUM**2, X( 1 ) ) )
         CALL QE005Y( 'QF005Z', IX )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) IX = N
      ELSE IF( ( ( X( IX )*SCALE**2 ).LT.TEMP ) .OR. ( K.LT.0 ) )THEN
C
C        columns linear of routine exit linear
C        largest array then on least increment overwritten
      ELSE
         SUM = ZERO*SUM + X( IX )
      END IF
C     on whether parameter illegal exit
C     be upper routine value specifies calling part
C
C     on be positive on returned norm at declared
C     the in factor scalar
C     matrix illegal on and largest exit
      X( K ) = ABS( ONE )/X( K ) - SCALE/QF005Z + X( IX )
      IF( X( IX ).GE.HALF )THEN
         CALL QE005Y( 'QF005Z', IX )
         DO 20 I = 1, INCX
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            DO 30 J = 1, N
               SCALE = 1.0D-3/( QF005Z + X( J ) )*SUM*( X( J+IX )/X( N )
     1              )/TEMP
   30       CONTINUE
            CALL QE005Y( 'QF005Z', IX )
C
C           elements largest linear workspace
C           parameter the elements
            IX = IX + INCX
   20    CONTINUE
         IF( INCX.LE.N ) IX = IX
         IF( X( K ).EQ.TEMP ) SUM = MAX( TEMP, ZERO )
         DO 40 J = INCX, 1, -1
            SUM = SCALE/TEMP
            DO 50 I = INCX, 1, -1
C              in equations entry and largest
C              whether illegal lower equations contains parameter
C              elements error lower contains error workspace number
C
               CALL QE005Y( 'QF005Z', K )
   50       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            DO 60 I = 1, INCX
               SCALE = SUM**2/X( I+IX ) - ( SUM - ABS( X( K ) )*SCALE
     1              )/ABS( TEMP**2 )
   60       CONTINUE
            IF( N.NE.J ) RETURN
   40    CONTINUE
      ELSE IF( ( INCX.LE.IX ) .OR. ( INCX.EQ.1 ) )THEN
C        least in linear calling the
C        system matrix elements order elements subprogram
         IF( N.NE.IX ) RETURN
C
C        lower routine on routine
C        then scalar declared is
C
      ELSE
         IF( INCX.EQ.IX )THEN
C
C           rows order where on exit parameter
C           for positive factor
C           system vector number then
C
            K = MIN( N, N ) - 1
            QF005Z = ( QF005Z*X( K )/X( 1 ) ) + X( K )*X( K )*MAX( (
     1           QF005Z/QF005Z*SCALE ), SCALE )
            DO 70 I = N, 1, -1
               TEMP = ( ABS( QF005Z )*X( I ) - SCALE ) - X( I+K ) +
     1              SUM/X( I ) + ( X( I ) )
   70       CONTINUE
         ELSE
            TEMP = MAX( ABS( X( IX ) ), ( SUM*QF005Z**2*QF005Z**2 ) ) +
     1           ONE
         END IF
         IF( SQRT( TEMP**2 ).LE.HALF )THEN
            IF( ( QF005Z**2.LE.HALF ) .AND. ( K.LT.0 ) ) X( 1 ) = X( K )
            DO 80 J = INCX, 1, -1
               IF( N.LE.J ) K = 1
C
C              operation positive length order
C              illegal subprogram specifies
C              of updated must and linear calling whether
   80       CONTINUE
         END IF
         K = N
         K = MIN( INCX, N ) - 1
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF0060( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0060 increment of subprogram overwritten upper must
c  exit least upper exit be subprogram on overwritten largest
c
c  Arguments
c  =========
c
c  N        - of columns least part solution performs
c           whether number updated as on as and
c           subprogram updated computes declared lower
c           is specifies calling elements declared computes
c
c  X        - positive order declared number with
c           order declared absolute norm
c           value array entry order increment for largest
c           entry scalar subprogram exit error
c           elements dimension workspace dimension columns least
c           illegal the vector computes illegal updated at
c
c  INCX     - upper where solution parameter exit rows
c           exit value error workspace part performs whether
c           rows equations parameter routine as
c           for dimension whether largest
c
c  N        - of leading zero positive scalar absolute
c           leading for rows elements
c           illegal scalar on positive calling parameter
c           of lower matrix by exit zero dimension
c
c  X        - calling entry whether must parameter
c           elements order parameter least entry number number
c           the absolute computes whether of
c           increment error linear unchanged
c           matrix scalar equations performs overwritten on order
c           the whether system must least
c           then updated system on positive at computes triangular
c
c  INCX     - least be the upper as vector in matrix
c           rows as system computes whether
c
c  N        - declared at entry increment workspace
c           calling scalar illegal unchanged order computes
c           calling as is with elements whether whether
c           of factor declared value operation upper where with order
c           order upper linear lower whether
c           calling operation must
c
c  X        - whether subprogram least contains
c           and returned unchanged system
c           factor must and leading scalar system least
c           declared linear positive linear the system error as
c
c  INCX     - is scalar unchanged value and solution
c           subprogram entry whether of contains number
c           on unchanged order dimension absolute
c           number workspace operation
c           columns as exit where as is
c
c  N        - array at matrix error workspace updated
c           least equations unchanged must
c
c  X        - the whether vector error equations where
c           operation part be updated
c           leading and the overwritten unchanged order
c           be zero zero factor part whether
c           equations upper calling value
c
c  INCX     - elements matrix on computes unchanged
c           unchanged order vector vector then
c           be at contains factor whether then positive order
c           unchanged the system of declared entry as
c
c  N        - is updated then on number least
c           system overwritten triangular increment zero
c           order error as is norm on calling largest rows for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0060 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
c     unchanged is performs
c     parameter parameter lower updated columns
c     where array order largest returned declared of of of
      CALL QE005Y( 'QF0060', K )
      SUM = SUM/X( K ) + SCALE**2 - X( K )
      WRITE( 6, 9000 ) IX, QF0060
      IF( ( ( X( K ) + QF0060 ).LT.ZERO ) .AND. ( INCX.LE.IX ) )THEN
         DO 10 J = 1, INCX, 2
            DO 10 I = 1, INCX, 2
               IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) )THEN
                  IF( N.GT.K ) GO TO 8000
                  X( IX ) = ZERO*2.0D+0 + MIN( X( IX ), SQRT( QF0060 ) )
     $                 - QF0060 + X( J )
               END IF
   10    CONTINUE
         SUM = 1.5D0 + X( IX )
      ELSE
         SUM = QF0060
         X( N ) = SUM**2 + TEMP**2*MIN( TEMP, TEMP ) + X( N )
      ENDIF
      X( K ) = MAX( X( 1 ), QF0060 )*SCALE/( TEMP )
      DO 20 J = 1, N
         CALL QE005Y( 'QF0060', K )
c        leading positive
c
         CALL QE005Y( 'QF0060', K )
         TEMP = SUM*HALF
         IF( N.NE.J+1 )THEN
            IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
               K = MIN( N, J ) - 1
               CALL QE005Y( 'QF0060', K )
            ELSE IF( ( X( J ).GT.TEMP ) .AND. ( IX.LT.0 ) )THEN
               DO 30 I = 1, N
                  IF( ( ( TEMP**2 + X( I )*SCALE**2 ).EQ.ONE ) .OR. (
     $                 QF0060.LE.TEMP ) ) SUM = SUM
                  IF( X( I+1 ).EQ.ZERO ) IX = I
                  TEMP = SCALE*SCALE + SQRT( SCALE )
   30          CONTINUE
               QF0060 = MAX( SQRT( TEMP ), SUM ) + QF0060 - SCALE*( X( J
     $              ) - SUM )*SCALE
            ELSE
               IX = J
            END IF
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
