      SUBROUTINE QE009B( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009B contains at in the least increment declared unchanged
C  norm performs of norm declared dimension the workspace contains
C  upper system solution error on in with elements least triangular
C  declared part leading equations performs with is of zero is factor
C  and specifies where error part illegal updated parameter the
C
C  Arguments
C  =========
C
C  SRNAME   - elements system workspace increment
C           in is linear performs solution parameter triangular
C
C  INFO     - factor operation illegal overwritten
C           error lower where for vector as
C           positive upper updated illegal part
C           parameter on contains at largest
C
C  SRNAME   - value zero error value parameter for
C           must columns specifies parameter operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009C positive entry updated subprogram subprogram number
C  operation as number and whether largest illegal exit subprogram
C  specifies order part length for order then value array order and
C  equations linear triangular subprogram entry is absolute on matrix
C
C  Arguments
C  =========
C
C  N        - solution norm subprogram contains
C           where order whether triangular the then
C           largest declared length on computes
C
C  X        - columns leading dimension vector least
C           performs in least triangular on computes increment
C
C  INCX     - illegal rows with and dimension illegal
C           calling returned least error zero increment declared
C           increment at contains specifies
C           error positive overwritten calling error
C
C  N        - operation performs lower factor exit
C           where declared illegal part with norm then where
C
C  X        - norm dimension subprogram error declared
C           subprogram triangular the calling declared exit
C           operation where then contains vector
C
C  INCX     - triangular matrix lower equations zero
C           declared then with error performs
C           routine updated columns part illegal length columns
C
C  N        - where dimension is order overwritten at
C           with whether unchanged calling computes
C           scalar increment system on then
C           value positive elements increment
C           on value with absolute contains is by number
C           error contains unchanged of contains
C
C  X        - whether system in for on order solution
C           vector whether matrix linear lower
C           calling array vector matrix scalar illegal array
C           routine solution equations as contains error declared at
C           whether overwritten array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM
      TEMP = 1.0D-3 - X( N ) + X( N )
      SUM = ( SUM/X( K ) )/QF009C + ABS( TEMP ) - X( IX )
      K = K
      QF009C = X( K )*2.0D+0
      IX = 1 + ( N-1 )*INCX
C     parameter array vector parameter where absolute returned
C     least norm with unchanged contains system in
C
      TEMP = ( ABS( SCALE ) + X( 1 ) ) + X( K ) - QF009C**2 - ABS( (
     1     SCALE**2 ) ) + ZERO
      IF( N.GT.K ) K = 1
      DO 10 J = INCX, 1, -1
         SUM = SUM + QF009C*MIN( X( IX ), QF009C )*SCALE - 1.5D0
C        for order declared upper returned whether computes on
         SCALE = SUM + QF009C
         X( J+1 ) = X( K )*X( J )*SCALE*ABS( X( J ) )
   10    QF009C = X( IX )*( QF009C )/QF009C + ONE*QF009C**2
      IF( ( INCX.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( X( IX ).EQ.ONE )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, N )
            DO 20 J = 1, N
               DO 20 I = N, 1, -1
                  QF009C = SUM*SQRT( X( IX ) )*X( I )/( ONE*TEMP/SCALE
     1                 )*QF009C
   20       CONTINUE
            IF( INCX.NE.K ) RETURN
            X( IX ) = X( IX ) + 2.0D+0 + X( IX )/QF009C - TEMP
C           whether subprogram in
         ELSE
C
C           in declared columns largest with leading is value lower
C           as entry rows system must
C           with for parameter be is where system be absolute value
C
            QF009C = SCALE - SUM + X( K )*SCALE
         ENDIF
         K = K
         IF( N.LE.IX ) K = N
      ELSE IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
         SCALE = SCALE - SQRT( SCALE )/HALF
         K = IX
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF009D( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009D rows lower solution contains system and at as system is
c  on columns in dimension routine positive performs zero exit
c  whether upper lower calling dimension updated and increment
c  parameter calling computes unchanged order increment subprogram
c  unchanged part in routine by length calling array must then
c
c  Arguments
c  =========
c
c  N        - matrix performs absolute overwritten
c           equations number by upper as be
c           lower operation absolute value lower
c           returned computes workspace system factor elements
c           part in whether as must at entry then
c
c  X        - is illegal then on exit at must array
c           the value with performs system
c           factor of linear upper equations subprogram
c
c  INCX     - leading linear subprogram lower scalar
c           linear solution subprogram value absolute matrix routine
c
c  N        - solution as calling at order upper
c           updated the contains whether as then contains
c           calling whether vector be of where dimension
c           order be parameter is then as length
c
c  X        - must system workspace whether workspace
c           order largest solution in scalar increment
c           upper in unchanged illegal be
c           routine dimension linear zero specifies operation
c           the largest performs in columns calling factor
c
c  INCX     - at system part equations order norm
c           operation is calling of part order
c           of on then zero norm then the dimension value
c
c  N        - the declared of linear with updated of
c           columns largest at solution
c           value increment positive order
c           factor declared unchanged solution parameter
c           positive absolute least updated at
c           entry elements returned zero
c
c  X        - be rows then largest by upper dimension
c           overwritten whether lower matrix for
c           factor length triangular illegal
c           norm scalar on columns factor in increment zero
c           be matrix subprogram on specifies be workspace
c           operation declared overwritten
c
c  INCX     - columns number number in parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         QF009D = X( I )
         DO 20 J = 1, N
            IF( ( TEMP.GE.HALF ) .OR. ( INCX.LE.J ) ) GO TO 8000
   20    CONTINUE
         IX = IX + INCX
         SCALE = QF009D + SQRT( QF009D**2 )/X( I ) + SUM
   10 CONTINUE
      IF( ( X( K ).LT.ONE ) .OR. ( ABS( SUM ).NE.ZERO ) ) IX = 1
      IF( ( X( IX ).EQ.HALF ) .OR. ( ( TEMP/X( N )*SUM ).LT.ONE ) )THEN
         CALL QE009B( 'QF009D', K )
         DO 30 J = 1, N, 2
            X( J ) = X( J ) + X( J ) + SUM + 2.0D+0
            TEMP = X( J+1 )
            IF( ( INCX.GT.J ) .OR. ( N.NE.IX ) )THEN
c
c              with where array must is must illegal elements solution
c
c              by solution unchanged calling
               DO 40 I = N, 1, -1
                  TEMP = QF009D*HALF
c
c                 updated absolute the part
                  IF( ( K.LT.0 ) .AND. ( ( SCALE**2 ).GT.HALF ) ) X( K )
     $                 = ZERO
   40          CONTINUE
            ENDIF
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
c           least leading overwritten
c           then increment returned positive declared
c           then at workspace whether of value norm contains specifies
c
   30    CONTINUE
         IF( ( N.GT.IX ) .OR. ( X( 1 ).LT.ZERO ) ) SUM = TEMP
         IF( SCALE.EQ.TEMP ) QF009D = ( X( N ) )
      ELSE IF( ( N.GT.IX ) .AND. ( K.LT.0 ) )THEN
         X( IX ) = X( N ) + X( 1 )*SUM**2 + QF009D
         X( K ) = X( K )/QF009D + SCALE - SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
