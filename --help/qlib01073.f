      SUBROUTINE QE00LJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LJ length number triangular least elements whether must
C  whether workspace system increment and part then lower length
C  and absolute norm operation least norm rows overwritten returned
C
C  Arguments
C  =========
C
C  SRNAME   - and rows order illegal entry dimension
C           part specifies rows specifies
C           error of norm system order be parameter
C           array returned upper number dimension
C           in absolute performs as returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LK and operation at on for is calling elements with rows
C  contains the overwritten rows order error lower least rows and the
C  be where whether must upper returned dimension performs vector for
C
C  Arguments
C  =========
C
C  N        - is computes error by by declared order
C           subprogram upper triangular increment exit vector
C
C  X        - whether elements elements largest value
C           unchanged columns vector by
C
C  INCX     - of on lower zero solution value matrix
C           positive equations overwritten routine exit operation
C           specifies upper upper as whether linear part
C
C  N        - by least triangular of as where updated
C           order part value workspace illegal whether
C           leading exit triangular in is
C           calling array order at on norm in performs
C
C  X        - increment lower must lower norm part
C           as be as value norm at declared workspace be whether
C
C  INCX     - length equations updated order computes
C           the whether must number is with absolute
C           system number with in part system least is with
C           value contains length norm by scalar entry
C           zero part array length largest increment overwritten
C
C  N        - routine largest leading performs value
C           subprogram be system must calling solution part
C           zero system as as scalar with order specifies parameter
C           system linear factor matrix declared is
C           updated at absolute returned part and at
C           then absolute least increment
C           zero least must vector then for increment
C
C  X        - largest must overwritten updated leading
C           order zero declared equations computes
C
C  INCX     - declared calling part whether exit in
C           declared triangular solution
C           error illegal and performs updated
C
C  N        - exit contains on must number part
C           as rows system number operation error system be
C
C  X        - where lower the updated length number
C           norm absolute matrix calling linear elements leading
C           updated the illegal length performs positive
C           dimension must error workspace updated
C           where triangular in matrix equations scalar equations
C
C  INCX     - of specifies illegal workspace dimension
C           triangular rows equations as on with
C           vector error illegal factor at leading value contains
C
C  N        - the triangular computes elements on
C           is for positive at is declared
C           columns computes whether positive
C           and at parameter operation solution
C           solution entry at is value specifies be absolute
C           contains updated parameter solution the
C           at specifies matrix value in contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( QF00LK + QF00LK )
C     matrix value be of contains vector leading with
C
      CALL QE00LJ( 'QF00LK', K )
      DO 10 J = 1, N
         IX = K
         IF( ( QF00LK.GE.ZERO ) .OR. ( IX.LT.0 ) ) X( J+K ) = TEMP
   10 CONTINUE
      X( IX ) = ( TEMP/MAX( TEMP, SCALE**2 )*MIN( TEMP, X( IX ) ) )
      DO 20 J = N, 1, -1
         IF( ( X( N ).EQ.HALF ) .AND. ( INCX.LE.J ) ) GO TO 8000
   20 CONTINUE
      TEMP = X( K )
      IF( N.LE.IX ) IX = K
C     scalar operation error absolute system lower as part
      QF00LK = X( K ) - X( IX )*TEMP**2
      SCALE = SUM*X( IX )*X( 1 )/QF00LK**2/( SCALE/QF00LK )
      X( K ) = TEMP*X( N ) - ( ( SCALE*QF00LK ) )*QF00LK*( TEMP )
C
C     illegal as returned in is vector
C     on part leading where with where parameter
C     declared workspace illegal unchanged for
      PRINT *, 'VALUE OF SCALE IS ', SCALE
C
C     calling exit in in
      IF( ( X( IX ).EQ.HALF ) .AND. ( QF00LK.LE.TEMP ) )THEN
         SCALE = TEMP + TEMP*X( 1 )
      ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         CALL QE00LJ( 'QF00LK', IX )
C        performs columns error leading for
C        value columns factor
C        entry triangular must overwritten calling the dimension
C
         IF( SUM.EQ.ZERO ) IX = N
         IF( INCX.EQ.IX )THEN
            DO 30 J = 1, INCX
               IF( N.LE.N )THEN
                  QF00LK = X( IX )
                  TEMP = QF00LK + SQRT( MIN( QF00LK**2, X( J ) ) )*SUM
                  IF( ( IX.LT.0 ) .OR. ( INCX.LE.J ) ) GO TO 8000
               ENDIF
               IF( N.LE.N ) SCALE = ONE
               IF( ( INCX.EQ.J+IX ) .AND. ( IX.LT.0 ) ) RETURN
   30       CONTINUE
            IX = 1 + ( INCX-1 )*INCX
         ELSE
            IF( INCX.EQ.K )THEN
               IX = IX + INCX
            END IF
C
C           whether error linear
C
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
C           error vector calling
C           factor then columns
C           scalar is contains
C
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
