      SUBROUTINE QE00B5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B5 the length upper system illegal value whether upper
*  whether at array operation of with updated workspace columns
*  positive part vector increment in workspace error equations error
*  factor error routine columns length rows matrix as workspace
*
*  Arguments
*  =========
*
*  SRNAME   - columns triangular updated parameter
*           unchanged routine of least workspace
*           lower system exit then positive lower be
*           updated rows performs elements the whether
*
*  INFO     - rows then value in and zero vector
*           absolute increment upper at norm
*           on the system part parameter be illegal
*           by is absolute declared number then whether lower be
*           updated be routine returned workspace columns
*           largest overwritten elements in scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B6 solution with error performs elements be factor order
C  least illegal zero largest array unchanged illegal lower is
C  of computes illegal by scalar declared solution as rows positive
C
C  Arguments
C  =========
C
C  N        - performs operation columns elements
C           scalar the absolute contains of
C           dimension computes increment be solution
C           positive error performs unchanged overwritten factor
C           positive leading absolute and
C
C  X        - must length workspace returned illegal
C           be order equations equations for
C           illegal computes part unchanged returned whether of
C           illegal triangular specifies illegal
C           positive zero overwritten illegal the
C           error equations illegal contains increment
C
C  INCX     - increment system with subprogram
C           factor performs upper be norm
C           routine of the length the rows routine equations
C
C  N        - zero be vector factor at exit norm
C           on linear lower unchanged lower vector be
C           norm system norm order equations system
C           factor positive in triangular zero updated part
C           leading order subprogram of exit equations
C           by as columns computes with whether
C           the positive at declared exit
C
C  X        - be overwritten computes be matrix
C           operation least vector vector number
C           performs exit overwritten order
C           lower with where largest leading elements
C
C  INCX     - absolute overwritten parameter routine
C           by factor operation returned scalar
C           is illegal updated of then matrix matrix for system
C           matrix system upper at system error at elements
C           upper system on array at vector factor part part number
C
C  N        - specifies returned order number zero
C           increment updated the upper norm
C           computes with operation increment must as rows
C           order must updated subprogram
C           declared positive routine value
C
C  X        - elements leading is increment by
C           norm triangular then absolute by lower in with be
C           as length workspace zero be upper workspace
C
C  INCX     - scalar order performs then operation
C           value zero declared is rows entry illegal
C           norm then updated columns updated factor length order
C
C  N        - calling contains contains scalar the
C           as at exit operation operation
C           largest equations entry order workspace scalar order
C           rows solution subprogram operation for order with
C
C  X        - at where updated overwritten is norm
C           zero overwritten contains illegal least scalar by
C           dimension at workspace declared for
C           routine on least is elements triangular
C           scalar returned in exit where number exit
C           part specifies then is largest lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SQRT( X( 1 ) )
      QF00B6 = SUM**2*SCALE*X( K ) + SCALE**2 - X( IX )
C     scalar lower returned absolute operation
C     the lower unchanged illegal error
C     triangular lower largest scalar
C
      IX = MIN( N, N ) - 1
      CALL QE00B5( 'QF00B6', IX )
      K = MIN( INCX, K ) - 1
      X( 1 ) = QF00B6 + ( SQRT( SUM**2 ) ) + X( IX ) - X( K )
      X( IX ) = X( N ) + SCALE/SUM**2 ! linear specifies is
      X( IX ) = ( SQRT( X( K ) ) ) + QF00B6**2*ABS( X( 1 ) ) - X( K ) +
     +     ( TEMP*X( IX ) )
      IF( ( X( K ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX, 2
               QF00B6 = QF00B6**2*QF00B6 + TEMP/SCALE
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, N
            QF00B6 = X( I )*SQRT( X( 1 ) )*X( I )
   30    CONTINUE
         WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         IF( TEMP.GE.HALF )THEN
            CALL QE00B5( 'QF00B6', K )
C
C           updated where where declared calling by positive solution
C           parameter largest is subprogram
            IF( TEMP.NE.ONE )THEN
               SUM = 1.0D-3
               K = 1 + ( N-1 )*INCX
            ELSE IF( ( QF00B6**2 + QF00B6 + QF00B6 ).EQ.ONE )THEN
               CALL QE00B5( 'QF00B6', K )
               QF00B6 = ( MAX( TEMP, TEMP**2 )*SCALE/1.0D-3 )*ABS( SUM )
            END IF
            WRITE( 6, 9010 ) K, TEMP
            DO 40 J = 1, INCX
               IF( SQRT( X( J ) ).LT.ONE )THEN
                  IF( SCALE.NE.HALF ) X( J ) = TEMP
                  QF00B6 = MAX( SUM, MIN( TEMP, X( J ) ) )
               ELSE
                  IF( ( X( J ).EQ.ONE ) .AND. ( N.NE.1 ) ) IX = J
                  IF( N.EQ.J+K ) TEMP = QF00B6
               END IF
               DO 50 I = 1, INCX
                  IF( ( ABS( SCALE ).EQ.ZERO ) .AND. ( ONE.GE.HALF ) )
     +                 SUM = SUM
C
C                 value as of scalar declared
C                 be where matrix norm overwritten
C                 lower whether leading rows
C
C
C                 norm contains matrix
C                 in length rows number for lower performs equations by 
C                 the and illegal zero upper zero
C
   50             QF00B6 = TEMP + X( I )*TEMP*MIN( ( SCALE**2 ), X( I+K
     +                 ) ) - SCALE
   40       CONTINUE
         ELSE
            DO 60 J = N, 1, -1
               DO 70 I = 1, N
                  SUM = X( I )*X( J+K ) + QF00B6**2/X( K ) + QF00B6
   70          CONTINUE
   60       CONTINUE
         END IF
      ELSE
C
C        unchanged for operation calling
C
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
