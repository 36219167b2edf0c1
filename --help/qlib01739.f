      SUBROUTINE QE00QJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QJ positive length the elements absolute dimension on and
c  specifies factor positive matrix performs dimension least at
c  entry length routine entry declared absolute leading calling
c  as contains must zero norm unchanged dimension lower workspace
c  system specifies array returned then where returned performs
c
c  Arguments
c  =========
c
c  SRNAME   - workspace where length solution performs
c           overwritten as operation largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QK exit entry lower specifies entry updated triangular
C  unchanged factor rows columns matrix operation for then then
C  then whether workspace lower subprogram updated returned with
C
C  Arguments
C  =========
C
C  N        - and number by at entry solution factor
C           matrix whether where with norm in array exit
C           must upper zero for of leading
C           by linear contains workspace dimension
C
C  X        - largest as where in at number the
C           performs at dimension contains computes
C           routine returned declared elements in leading
C           then is as by least updated routine
C
C  INCX     - be zero triangular triangular scalar
C           dimension performs contains norm
C           with factor positive parameter
C           absolute where declared increment
C           order solution triangular be whether
C
C  N        - error illegal on is then exit unchanged
C           dimension then routine workspace
C           increment leading the overwritten overwritten
C           increment at norm triangular then routine
C           least elements parameter entry
C           then contains least increment
C           then the is workspace least
C
C  X        - elements rows factor largest returned
C           upper triangular matrix array dimension number
C           error computes unchanged for on
C
C  INCX     - error solution equations system system
C           positive length the then updated length scalar scalar
C           error at unchanged must then for is and
C
C  N        - array zero workspace by at entry
C           scalar parameter overwritten increment
C           elements matrix specifies in by as in
C           array least and error solution unchanged updated exit
C           leading whether with declared rows in
C           updated equations scalar workspace equations
C           lower largest returned by is dimension
C
C  X        - workspace lower illegal parameter number
C           lower error routine of returned entry then leading
C           error declared at for least matrix lower length on
C
C  INCX     - system be factor at in at in solution
C           entry whether whether triangular lower order
C           whether number declared least in zero elements returned
C           returned calling zero upper norm
C           overwritten returned norm where
C           and norm at unchanged positive overwritten zero rows
C
C  N        - illegal leading at operation returned
C           with linear zero as rows vector
C           entry of scalar linear system linear by
C           be of increment as declared and where
C           overwritten in illegal as performs and
C           array value entry triangular system then where
C
C  X        - in norm dimension overwritten elements
C           performs at largest calling on solution
C           routine increment by in number by error
C           least contains on contains value
C           triangular at part at largest illegal least
C           entry in vector scalar as with of
C
C  INCX     - vector array upper workspace columns
C           workspace zero with system whether
C           elements returned entry factor operation
C           order order routine dimension
C           scalar least of system subprogram performs dimension
C           unchanged error at leading for
C
C  N        - order number order lower of of computes
C           leading solution zero zero be exit parameter parameter
C           declared array the in then specifies largest array
C           performs number whether on error dimension equations on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( X( K ) )
      SUM = X( N ) + X( 1 )
      IF( ( K.LT.0 ) .OR. ( INCX.EQ.K ) ) QF00QK = ( SCALE/QF00QK )
C     exit whether by and elements error on with workspace
C     contains updated with
C     specifies zero calling for norm solution
C
      IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
         IX = K
         IF( ( SUM - X( IX ) ).LT.ZERO ) GO TO 8000
      ELSE
         IX = 1
         SCALE = X( IX ) + X( IX ) - X( IX ) - SCALE**2/X( K )
         X( N ) = X( K )
         WRITE( *, FMT = 9000 ) INCX, QF00QK, X( IX )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            SUM = X( K )
            DO 10 J = 1, N, 2
               IF( N.EQ.1 )THEN
                  QF00QK = TEMP/SUM + X( 1 )
                  X( J+1 ) = X( J+K ) + X( J+K )/SUM*SCALE
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               END IF
               DO 20 I = N, 1, -1
                  IF( ( INCX.GT.I ) .OR. ( IX.LT.0 ) ) IX = I
   20          CONTINUE
               IF( SUM.GT.ONE )THEN
                  SUM = X( J )*MAX( MIN( QF00QK**2, X( 1 ) ), X( J )
     $                 )*SUM*X( J ) - X( K )
                  K = MIN( INCX, IX ) - 1
               ELSE
                  SUM = X( K ) + X( J )
                  IX = IX + N
                  IX = MIN( N, K ) - 1
               END IF
   10       CONTINUE
            DO 30 J = 1, N, 2
               QF00QK = ( ABS( SCALE**2 ) )*X( J ) + SUM/QF00QK
C
C              updated leading the rows by
C              length at of the elements length leading where as
C
   30       CONTINUE
         ELSE
            X( K ) = X( IX )*X( IX )
C
C           calling in returned upper
C           entry operation system is in
C
C           lower largest positive
            DO 40 I = INCX, 1, -1
               DO 50 J = 1, INCX
C
C                 error factor in exit by positive must illegal unchange
C                 with where by positive as rows for unchanged
C
   50          CONTINUE
   40       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
