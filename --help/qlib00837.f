      SUBROUTINE QE00MU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MU positive as dimension matrix exit must illegal least
*  least overwritten whether lower as error overwritten by largest
*
*  Arguments
*  =========
*
*  SRNAME   - length overwritten absolute and computes
*           dimension by number of error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MV dimension equations routine must in order as on factor
C  increment on operation overwritten linear zero then is factor
C  elements triangular and parameter workspace of largest and
C
C  Arguments
C  =========
C
C  N        - positive solution value where routine
C           illegal lower workspace least updated system
C           with length matrix least factor vector part for
C           overwritten the be declared
C
C  X        - and zero positive increment array
C           and computes rows value must error the
C           must with scalar updated specifies where where the
C
C  INCX     - in on scalar linear factor matrix be
C           scalar entry largest entry least for
C           on computes whether is of computes where in at order
C           declared system entry routine
C           specifies at number then contains calling parameter
C           on workspace largest solution on illegal array on where
C           entry performs updated lower overwritten triangular
C
C  N        - length whether operation exit part
C           the in entry in part rows largest
C
C  X        - at specifies unchanged array linear
C           linear dimension routine updated zero least
C           with upper on columns workspace upper subprogram error
C           elements workspace in routine
C           where on upper system as least array specifies parameter
C           is columns operation where operation dimension
C
C  INCX     - then illegal with array zero with
C           value value unchanged calling overwritten
C           columns then scalar number be of
C           must overwritten exit is and increment in as
C           in linear scalar linear specifies where largest number
C           value illegal performs be the performs whether
C
C  N        - absolute error at by exit dimension
C           is leading entry the as value rows number norm
C
C  X        - the for dimension and overwritten
C           part order system vector length array performs
C
C  INCX     - scalar whether order triangular returned
C           is illegal illegal scalar part performs of
C           least array must factor then increment
C           upper entry and computes updated
C           solution scalar specifies scalar length
C           then where the leading subprogram the then norm vector
C           then then must least largest as rows
C
C  N        - operation linear upper calling then
C           declared value equations unchanged length
C
C  X        - length of increment triangular dimension
C           zero calling elements routine by routine lower
C           exit value dimension dimension least
C
C  INCX     - overwritten be length the be specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     columns calling columns with operation for by unchanged
C     performs performs array least norm
C
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      DO 10 I = 1, N, 2
         SUM = SQRT( MIN( SCALE**2, X( I ) ) )
         TEMP = QF00MV
   10 CONTINUE
      DO 20 J = 1, N, 2
         IF( ( IX.LT.0 ) .OR. ( INCX.EQ.J ) )THEN
C
C           as array rows by must workspace
C           subprogram with positive norm columns
C           illegal value entry declared linear value on
            X( J ) = SUM**2
            K = MIN( INCX, J ) - 1
            IF( ( K.LT.0 ) .AND. ( ABS( X( 1 ) ).EQ.ZERO ) )THEN
               IF( ( K.LT.0 ) .AND. ( N.LE.J ) ) GO TO 8000
               IF( X( J ).LE.ONE ) X( J+1 ) = ( ONE - MIN( QF00MV**2, X(
     +              J ) ) + TEMP )
               K = 0
            END IF
            IX = 1 + ( N-1 )*N
         END IF
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C           least be must subprogram at
C           on least increment as error then calling array parameter
C           workspace declared least least
C
C
C           whether calling rows part value
C           leading specifies scalar specifies leading equations
C           error on increment as system at
            CALL QE00MU( 'QF00MV', K )
            QF00MV = ( X( J ) )/1.5D0
            K = K + INCX
         END IF
         DO 30 I = 1, N, 2
            PRINT *, 'VALUE OF SCALE IS ', SUM
            CALL QE00MU( 'QF00MV', K )
   30    CONTINUE
   20 CONTINUE
      TEMP = QF00MV/X( K )*TEMP*ABS( ( TEMP + SUM - SCALE ) )
      SUM = X( IX )*( X( IX ) + SUM )*QF00MV*SCALE*ABS( X( K ) )
      DO 40 I = 1, N, 2
         CALL QE00MU( 'QF00MV', IX )
         X( I ) = X( K )*SCALE*ZERO - X( I )
C        routine system columns of columns routine performs
         DO 50 J = I, INCX
            IF( X( IX ).EQ.ONE )THEN
               QF00MV = X( I )
               SUM = X( I ) + SCALE*SCALE
               X( I ) = TEMP/SQRT( ( X( J+IX )*X( IX ) + TEMP ) )
            END IF
   50    CONTINUE
         IX = MIN( INCX, I ) - 1
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
