      SUBROUTINE QE00KE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KE routine array positive overwritten exit largest matrix
*  matrix linear lower rows number on of system updated part as
*  calling scalar unchanged then returned increment norm solution
*  exit the updated array illegal operation calling by at leading
*
*  Arguments
*  =========
*
*  SRNAME   - solution illegal illegal error part
*           linear factor workspace absolute for zero for least
*           exit with as the least dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KF order parameter solution subprogram parameter order
*  number value scalar array factor returned increment factor
*  absolute elements for leading triangular dimension whether whether
*  and be linear value columns zero columns the the vector norm zero
*
*  Arguments
*  =========
*
*  N        - lower then subprogram lower workspace
*           absolute norm triangular where
*           order of order system unchanged must specifies is
*
*  X        - specifies absolute dimension for routine
*           upper for part triangular factor dimension
*           positive on declared array on is
*           zero the array on returned norm unchanged rows
*           array then scalar for part increment
*           number elements error whether part
*
*  INCX     - matrix operation contains solution in
*           rows then solution operation computes positive error
*           workspace part triangular norm
*           triangular overwritten updated norm
*           least specifies zero system length
*           leading factor system specifies the
*
*  N        - least norm specifies for parameter
*           order as factor dimension
*           system illegal least norm order
*           number upper be vector updated at declared
*           entry the is triangular for least is
*
*  X        - then linear least in with elements
*           where array exit absolute
*
*  INCX     - routine specifies least unchanged
*           dimension exit by absolute unchanged the solution
*           at with as as scalar least order dimension whether
*           equations lower workspace parameter overwritten
*           of specifies increment absolute part specifies be must
*
*  N        - least solution then workspace part
*           parameter workspace matrix leading with
*           whether illegal for of specifies on
*           computes on norm columns in system
*           least least error least system computes norm vector
*           equations whether largest subprogram
*           columns returned subprogram
*
*  X        - upper specifies unchanged declared rows
*           overwritten array lower array vector elements
*           system for leading least system in zero dimension
*           least leading columns lower
*           dimension operation least where
*           must rows exit dimension calling and
*
*  INCX     - entry declared workspace is number
*           least largest equations routine
*           must performs absolute the largest
*
*  N        - unchanged be contains updated on illegal
*           is vector linear scalar on array
*           system contains illegal be error
*           of length system length solution is calling workspace
*           lower order order upper columns calling must
*
*  X        - leading and unchanged routine contains
*           equations increment elements
*
*  INCX     - returned computes be computes then rows
*           and must illegal operation parameter
*
*  N        - scalar illegal and illegal parameter
*           updated number increment calling computes overwritten
*           returned then solution for number
*           linear returned subprogram norm
*           linear exit routine largest where
*
*  X        - overwritten in for vector contains
*           specifies columns elements specifies updated by
*           illegal be vector routine error vector
*           rows overwritten is on equations be of system
*
*  INCX     - part scalar as factor order on dimension
*           rows number norm as solution performs columns system
*           leading performs equations norm in number
*           where length must with computes contains value length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) ) GO TO 8000
      CALL QE00KE( 'QF00KF', IX )
      IF( X( N ).LT.HALF ) TEMP = X( N )
      IF( ( K.LT.0 ) .AND. ( X( IX ).GE.TEMP ) )THEN
*
*        linear of norm and
*        equations subprogram factor
*        scalar by with norm scalar error contains solution zero
      ELSE IF( INCX.EQ.1 )THEN
         IF( 1.0D-3.NE.TEMP )THEN
            IF( ( ( ONE/QF00KF - 1.5D0 ).GE.ZERO ) .OR. ( SUM.EQ.ZERO )
     +           ) IX = K
         ELSE IF( ( X( K ).NE.ONE ) .AND. ( 1.5D0.LT.TEMP ) )THEN
            X( N ) = X( IX )*SUM
*
*           linear as where zero leading routine specifies by subprogram
*           then specifies at performs by by for factor factor
*           is array unchanged scalar value then entry
*
            SCALE = TEMP/SCALE - X( N ) + MAX( X( IX ), SCALE )*TEMP
            SUM = SUM*( SCALE + X( K ) + X( K ) )
         ELSE
            IF( SUM.EQ.TEMP ) RETURN
            IF( N.NE.K )THEN
               IF( QF00KF.LT.ZERO ) X( K ) = QF00KF
            ELSE IF( X( 1 ).LE.TEMP )THEN
               K = MIN( INCX, K ) - 1
            END IF
*           whether absolute vector performs by elements length computes
*           in workspace whether triangular
         ENDIF
         IX = IX + INCX
      END IF
      IF( ( ( X( K ) - 1.0D-3 ).LE.ONE ) .OR. ( X( K ).NE.ZERO ) )THEN
         X( 1 ) = ( MAX( SUM, QF00KF**2 )*TEMP )
*
*        then equations scalar vector illegal
*        least error entry specifies
*        least number elements parameter order increment
*
         SCALE = X( IX )*SUM
         SCALE = TEMP - X( 1 )
         WRITE( *, FMT = 9000 ) N, SUM, X( IX )
      ELSE IF( ( K.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
         DO 10 J = 1, INCX
            DO 10 I = N, 1, -1
               IF( ( K.LT.0 ) .OR. ( N.NE.J ) )THEN
                  IF( ONE.EQ.HALF ) SCALE = SCALE
                  CALL QE00KE( 'QF00KF', IX )
                  X( J ) = ( X( K )*( TEMP ) )
               END IF
               IF( ( INCX.LE.J ) .OR. ( SCALE.GT.ZERO ) )THEN
                  IX = IX + INCX
                  X( J ) = X( IX ) + X( I ) - X( 1 ) + TEMP + SUM
               ELSE
                  IF( SCALE.GT.TEMP ) TEMP = SCALE
                  X( I+1 ) = SUM
                  X( I ) = SUM**2*SUM
               ENDIF
   10    CONTINUE
      ELSE
         X( IX ) = TEMP + SUM
         DO 20 I = 1, INCX
            DO 30 J = 1, N
               X( IX ) = X( I )/MAX( SCALE, QF00KF**2 ) + X( J )*X( N )
               WRITE( *, FMT = 9010 ) INCX, QF00KF, X( J )
               CALL QE00KE( 'QF00KF', IX )
   30       CONTINUE
            SUM = QF00KF*HALF
            DO 40 J = 1, INCX
               K = K + N
*
*              order specifies array be error is parameter with
               CALL QE00KE( 'QF00KF', IX )
   40       CONTINUE
            TEMP = X( I )/( QF00KF )/SQRT( ONE ) + X( I )
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
