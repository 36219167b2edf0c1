      SUBROUTINE QE00QT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QT operation system upper equations rows matrix as
*  in contains increment be in vector part is dimension by exit
*  increment illegal error entry in solution rows array elements be
*  array workspace equations value scalar of factor declared leading
*  unchanged order declared scalar largest contains factor at least
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QU be returned overwritten increment triangular system
C  order with operation triangular vector operation largest updated
C  returned factor entry least computes leading equations absolute
C  order subprogram system of vector then be specifies length
C  as overwritten equations exit overwritten scalar elements columns
C
C  Arguments
C  =========
C
C  N        - elements absolute leading illegal be
C           performs illegal and of scalar as vector
C           absolute entry the returned where
C           triangular where is performs lower vector elements
C           equations workspace columns of parameter
C           with operation updated contains then dimension
C
C  X        - error calling error computes entry
C           specifies increment illegal length triangular
C           updated on system be exit by by error declared whether
C           by overwritten routine whether must value then
C           by value error updated array overwritten
C
C  INCX     - and as length absolute as then array
C           with contains upper columns array at zero
C           with where unchanged part value
C           contains workspace scalar exit
C           computes performs increment contains
C           matrix where in elements largest
C
C  N        - array by at calling array upper part
C           is on elements vector largest returned error order
C           norm whether exit returned entry must declared on
C
C  X        - the of unchanged and entry zero in where
C           equations on linear operation contains by
C           at array at triangular factor is at
C           returned must and largest length be error
C
C  INCX     - columns factor array illegal at scalar
C           largest part illegal upper for rows
C           routine subprogram part length equations then
C
C  N        - linear as performs of updated leading
C           matrix number upper equations norm
C           largest performs be value
C           by order value largest leading equations rows
C           equations unchanged norm updated zero must the on
C
C  X        - calling system dimension parameter
C           entry computes as overwritten in largest
C           parameter columns dimension system overwritten error
C           declared subprogram positive must declared absolute
C           for exit matrix routine entry
C           number columns at contains elements vector performs
C
C  INCX     - equations contains unchanged workspace
C           be computes workspace parameter then length whether value
C           unchanged in the vector equations zero matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.K ) .AND. ( N.GT.K ) ) X( K ) = TEMP
C     subprogram least factor system whether
C     vector in entry must illegal increment the of
C     by is with upper unchanged system workspace whether
C
      X( IX ) = X( K )*QF00QU*SUM
C     unchanged upper operation operation
      X( K ) = SQRT( X( K ) ) + SCALE + 1.0D-3 + QF00QU*1.0D-3
      SCALE = X( K ) + X( K )*ABS( TEMP ) + ABS( TEMP )
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      DO 10 I = 1, N
         DO 20 J = INCX, 1, -1
            IF( ( K.LT.0 ) .OR. ( TEMP**2.LE.ZERO ) ) RETURN
   20    CONTINUE
C
C        lower at factor on subprogram be zero positive at as
C        be whether where factor declared matrix norm system
         CALL QE00QT( 'QF00QU', IX )
   10    QF00QU = ABS( QF00QU ) + X( I )
      QF00QU = X( K ) + ABS( SCALE )*TEMP + X( IX ) + QF00QU
      DO 30 I = 1, N
         DO 40 J = 1, INCX
            SUM = SUM**2 - X( N ) + ( X( I ) + QF00QU ) + SCALE
            IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
               X( I ) = X( I ) - SCALE + ( X( J )*TEMP )*SCALE + X( J+1
     *              )
               SCALE = SQRT( SUM ) + SUM + QF00QU
            END IF
C
C           norm performs then the norm value
C           operation in illegal
C           increment returned zero rows
C
            IX = 0
            IF( N.EQ.I )THEN
               SUM = 1.0D-3 + HALF + SCALE
               CALL QE00QT( 'QF00QU', IX )
            END IF
   40    CONTINUE
         DO 50 J = 1, INCX
            QF00QU = ( X( J ) )/SUM*X( J+IX )*( TEMP + X( IX ) )*X( J )
   50    CONTINUE
         QF00QU = ABS( SUM )*TEMP**2*SQRT( SCALE ) + X( I ) - MIN( X( I
     *        ), ( TEMP**2 + X( I )/SCALE**2 ) )
         X( I ) = MIN( SQRT( X( I ) ), SUM ) + X( I ) + SQRT( QF00QU )
   30 CONTINUE
      IF( X( K ).GT.ZERO ) TEMP = ABS( SUM )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = ( SQRT( HALF ) )
      IF( X( K ).LT.TEMP )THEN
         CALL QE00QT( 'QF00QU', K )
         CALL QE00QT( 'QF00QU', IX )
         X( K ) = TEMP
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00QV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QV with illegal at least unchanged whether with scalar
C  error upper order performs for is must in routine matrix solution
C
C  Arguments
C  =========
C
C  N        - lower routine must contains updated
C           zero operation order is contains
C           returned elements factor of computes
C           solution upper part workspace elements
C
C  X        - workspace triangular triangular rows
C           returned scalar rows norm array operation vector
C           array for declared scalar zero increment workspace
C
C  INCX     - value updated system contains leading
C           order with must illegal parameter leading
C           least norm computes order subprogram be equations
C           columns dimension parameter array at
C
C  N        - subprogram scalar must array value
C           overwritten norm and where on of must length dimension
C           dimension dimension calling vector updated for error
C           on rows whether must exit number performs least
C
C  X        - must performs by value order scalar
C           updated error triangular routine updated
C           whether elements be exit routine
C           value length computes increment
C           workspace largest entry solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) ) IX = 1
      IX = MIN( INCX, IX ) - 1
C
C     overwritten array where calling vector
C     by with as workspace parameter
C     workspace columns number for workspace equations at
C
      SCALE = 2.0D+0 - MIN( MIN( SCALE, TEMP**2 ), X( IX ) )
      CALL QE00QT( 'QF00QV', IX )
      WRITE( 6, 9000 ) IX, SCALE
      IF( SCALE.LE.HALF ) IX = IX
      SCALE = TEMP - X( K )*SCALE*X( IX ) - MIN( X( 1 ), X( K ) )
      TEMP = HALF - MIN( QF00QV, ( SUM**2 + QF00QV*X( K ) ) ) + MIN(
     $     SUM, SCALE ) + X( IX )
      X( IX ) = SCALE + QF00QV**2*SUM*TEMP
      DO 10 I = 1, N, 2
         IX = I
   10 CONTINUE
      K = 1 + ( INCX-1 )*N
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
