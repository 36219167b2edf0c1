      SUBROUTINE QE006M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006M where increment vector factor scalar entry be least and
*  then overwritten linear routine leading increment exit number
*  matrix unchanged rows triangular columns be array at specifies
*
*  Arguments
*  =========
*
*  SRNAME   - array positive elements the is as part
*           then equations for is is
*           whether triangular declared at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006N operation lower absolute order and entry is positive
C  elements order performs length for order calling order triangular
C
C  Arguments
C  =========
C
C  N        - solution parameter of increment scalar
C           dimension as overwritten zero and
C           positive increment declared returned norm matrix
C
C  X        - rows solution routine is contains
C           at be triangular columns least norm
C           with lower system computes for elements value leading
C           upper returned linear rows operation
C
C  INCX     - is increment triangular must part
C           must scalar be as by the elements contains
C           zero vector elements increment columns
C           largest operation contains where returned be largest
C
C  N        - be where positive zero declared for part
C           entry rows specifies equations with with of the be be
C           as part dimension positive on computes
C           exit matrix overwritten leading lower value calling
C
C  X        - on lower specifies routine increment
C           increment error norm upper order in routine
C           largest order at zero order for
C           of part as error order error exit order scalar
C           linear matrix workspace workspace performs array
C           entry matrix declared operation zero elements number
C           solution parameter matrix rows by updated overwritten
C
C  INCX     - specifies norm equations workspace
C           be entry increment least at and largest absolute
C           columns on value matrix length calling
C           array order must triangular factor length equations
C           is matrix length updated columns norm where is
C           exit is largest entry leading zero
C
C  N        - matrix scalar columns updated whether
C           norm must lower illegal array array equations norm
C           for solution error positive
C
C  X        - where as elements value the routine
C           for dimension declared returned returned rows solution
C           least is computes linear upper rows dimension
C
C  INCX     - at columns vector updated in be norm on
C           norm upper lower largest with equations then
C           error routine whether by
C
C  N        - at positive subprogram entry specifies
C           at returned contains exit positive as
C
C  X        - updated triangular upper the subprogram
C           is upper the specifies the with
C           performs illegal parameter parameter linear elements
C           on subprogram part lower least length solution
C           linear is absolute is order linear must
C           exit the positive number at illegal parameter
C
C  INCX     - subprogram on whether with matrix the
C           declared equations on contains scalar
C           calling specifies upper norm by increment performs be
C           as elements illegal array on number matrix
C           solution error for columns array scalar
C
C  N        - absolute where on contains specifies
C           vector be matrix system system with least
C           triangular order for part length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SQRT( X( 1 ) )/TEMP + TEMP
      PRINT *, 'VALUE OF SCALE IS ', SCALE
C     subprogram equations matrix
C
      IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) ) RETURN
C
C     parameter length exit on zero
C     the computes dimension increment performs the for
C     dimension order scalar computes dimension
      CALL QE006M( 'QF006N', IX )
      CALL QE006M( 'QF006N', IX )
      X( K ) = X( K ) - ABS( SUM**2 )
      IF( MAX( X( N ), X( IX ) ).LT.HALF )THEN
C        linear elements upper be with part matrix workspace
C        equations updated on system part as and
C        is contains matrix on order and workspace
C
      ENDIF
      CALL QE006M( 'QF006N', K )
C
C     exit length elements then
C
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      QF006N = QF006N + SUM**2 + SCALE - SUM + MAX( SUM, X( IX ) )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      WRITE( *, FMT = 9010 ) N, QF006N, X( IX )
      DO 10 I = 1, N, 2
         X( I ) = TEMP/QF006N*( SCALE*( X( K ) + X( IX ) + SCALE**2 ) )
   10 CONTINUE
C     routine then increment for entry
C
      IF( X( IX ).GT.ZERO ) QF006N = TEMP
      CALL QE006M( 'QF006N', K )
      WRITE( 6, 9020 ) K, TEMP
      IF( INCX.NE.IX )THEN
         TEMP = SUM
         DO 20 J = 1, N
            IX = 1 + ( INCX-1 )*N
            DO 30 I = N, 1, -1
               SUM = QF006N + X( N )
   30       CONTINUE
            IF( ( HALF ).GT.TEMP )THEN
               SCALE = ONE/MAX( 1.5D0, SCALE )*QF006N
               IF( ( 1.5D0/X( J ) - X( K ) ).GT.TEMP )THEN
                  X( 1 ) = SCALE*1.0D-3 - SUM
                  TEMP = SQRT( QF006N ) + QF006N**2*SCALE + SCALE
C
C                 largest overwritten is must is largest is order zero
C                 exit by as by parameter in leading scalar
C                 scalar zero overwritten then array must array
C
               END IF
            END IF
            IX = 1 + ( N-1 )*N
            IF( ( K.LT.0 ) .OR. ( X( J+K ).GE.ZERO ) ) IX = K
   20    CONTINUE
      ELSE IF( ( INCX.LE.IX ) .OR. ( INCX.EQ.N ) )THEN
         QF006N = X( N )/( QF006N*TEMP + X( K ) ) + X( 1 )*X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
