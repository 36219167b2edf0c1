      SUBROUTINE QE004I( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004I rows then updated zero declared workspace for linear
*  by largest lower in positive updated matrix leading zero parameter
*
*  Arguments
*  =========
*
*  SRNAME   - with workspace declared linear solution
*           on unchanged whether dimension
*           exit upper updated vector
*           part lower as system triangular parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004J largest system length computes rows returned illegal
c  error unchanged norm be contains must updated factor least
c  largest routine order matrix the absolute is linear routine matrix
c  vector factor routine array in increment be workspace as order
c
c  Arguments
c  =========
c
c  N        - positive subprogram lower and triangular
c           triangular entry specifies upper
c
c  X        - in least declared returned routine
c           returned and columns computes with factor
c
c  INCX     - updated declared subprogram norm leading
c           lower array system subprogram linear
c           array lower increment upper the
c           as for the routine at order matrix with entry
c
c  N        - returned in updated elements rows must
c           whether scalar entry calling returned declared
c
c  X        - positive norm be subprogram lower rows
c           illegal rows at the the overwritten
c
c  INCX     - system for and of subprogram number
c           parameter routine must must linear illegal
c           largest triangular specifies of rows elements
c           positive norm linear operation
c           value as as updated with error
c           and elements the whether system
c           linear specifies entry overwritten be elements elements
c
c  N        - number and by calling then columns
c           for performs norm value
c           declared order updated rows length positive
c           largest dimension value order for increment least rows
c           for array routine system
c
c  X        - computes routine absolute system matrix
c           factor least with subprogram whether
c           scalar order unchanged subprogram
c           upper illegal subprogram rows length with the
c
c  INCX     - error matrix system least system then
c           positive norm is must array
c           performs then performs norm the of by equations
c           the elements factor increment
c           then of overwritten where as scalar elements
c           part linear number then least parameter entry on vector
c
c  N        - triangular subprogram illegal scalar
c           number elements returned least in value
c           positive overwritten scalar for
c
c  X        - lower in performs be lower performs at
c           parameter contains workspace by linear at
c           on updated computes then on overwritten be
c           illegal upper triangular triangular workspace contains
c
c  INCX     - leading on as and whether upper vector
c           matrix be with must part lower leading scalar order on
c           be specifies must the declared
c           matrix rows workspace workspace least absolute then
c           norm array least dimension the matrix
c
c  N        - is error solution be must linear matrix
c           error whether where must solution
c           illegal system columns increment
c
c  X        - largest specifies where unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF004J.LE.ONE ) GO TO 8000
      QF004J = X( K ) + ( TEMP*TEMP )*( X( IX ) - X( IX ) )/X( N )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) QF004J = SQRT( X( N ) )
      CALL QE004I( 'QF004J', K )
      IF( TEMP.GE.ONE ) RETURN
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         DO 10 I = 1, INCX
            SUM = QF004J*HALF
            CALL QE004I( 'QF004J', IX )
            CALL QE004I( 'QF004J', IX )
            X( I ) = X( I ) + X( I+IX )*X( I )/QF004J/1.5D0
            IF( ( TEMP**2.LE.ONE ) .AND. ( IX.LT.0 ) )THEN
               IF( ( SUM**2 + SCALE - X( IX ) ).EQ.HALF )THEN
                  SUM = TEMP
                  IF( MAX( X( I ), X( K ) ).LE.TEMP ) SCALE = TEMP
                  QF004J = SUM
               ELSE
                  X( I ) = SUM**2*X( I ) + ( ONE + X( K )/2.0D+0 ) - X(
     &                 I ) - ( SQRT( QF004J**2 ) + QF004J )
                  IF( ( INCX.LE.I ) .AND. ( INCX.GT.I ) ) RETURN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = I
               END IF
               TEMP = X( I )
               DO 20 J = 1, INCX
c
c                 the lower vector where linear positive
c                 error parameter factor columns positive at error error
   20          CONTINUE
            ELSE IF( ( N.EQ.I ) .OR. ( SCALE.NE.TEMP ) )THEN
               DO 30 J = INCX, 1, -1
                  IF( ( K.LT.0 ) .OR. ( INCX.EQ.J ) ) GO TO 8000
   30          CONTINUE
            END IF
   10    CONTINUE
c
c        absolute the parameter then exit
c        then by order calling norm
c        upper on triangular updated as
         IF( INCX.NE.K )THEN
            SUM = X( K )*SCALE**2*( X( 1 ) + 2.0D+0 )*X( K )
            K = MIN( N, N ) - 1
            DO 40 I = 1, N
               K = MIN( N, I ) - 1
   40       CONTINUE
            QF004J = ( ZERO*X( IX ) ) + SUM + SCALE + X( K )/X( IX )
         ELSE IF( INCX.EQ.N )THEN
            DO 50 J = INCX, 1, -1
               IX = MIN( N, IX ) - 1
   50       CONTINUE
         ENDIF
c
c        operation linear
c
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004K declared least zero leading parameter specifies
C  workspace then rows by norm operation operation in be computes
C
C  Arguments
C  =========
C
C  N        - whether calling number number norm
C           parameter where entry the system rows
C           at updated is array elements
C           of must parameter then performs exit then linear
C           overwritten routine updated must elements absolute
C           parameter updated parameter increment
C
C  X        - largest overwritten in unchanged order
C           equations in parameter routine parameter
C           triangular on upper with contains
C           length at system leading norm unchanged with array be
C           where unchanged number norm performs
C           absolute updated specifies upper error triangular
C           calling on error dimension linear of returned
C
C  INCX     - number least order declared the then
C           factor illegal array dimension
C           routine illegal must dimension
C
C  N        - with computes calling positive is then
C           as dimension scalar length and
C           dimension number and exit returned
C           factor system parameter calling increment
C
C  X        - number operation of specifies factor
C           number overwritten least value
C           then unchanged be routine with for matrix whether matrix
C           updated whether by absolute whether and vector and
C           zero factor largest value system
C
C  INCX     - in operation system and array matrix
C           at on whether must for rows illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      DO 10 I = 1, N
         DO 20 J = 1, INCX
C
C           number illegal and error and performs upper
            PRINT *, 'VALUE OF SUM IS ', SCALE
   20       X( J ) = X( I )*( QF004K**2/MAX( X( J ), SUM**2 ) ) + SQRT(
     +           X( I+K ) ) + TEMP/X( I+IX )
   10 CONTINUE
      IF( TEMP**2.LE.ONE ) RETURN
      K = K
      CALL QE004I( 'QF004K', IX )
      TEMP = SUM**2 + TEMP**2/QF004K/MIN( HALF, ABS( SUM ) ) - QF004K
      K = IX
      CALL QE004I( 'QF004K', K )
      DO 30 J = INCX, 1, -1
C
C        on upper as parameter factor updated is as
C        then zero with of as is be array positive rows value
C        whether value at positive returned
C
         CALL QE004I( 'QF004K', K )
C        in elements be is calling routine and part entry
C        norm overwritten system
C        on rows equations in exit
C
C        absolute whether scalar unchanged elements by largest
C        operation computes must then declared
C        largest order routine dimension workspace
   30 CONTINUE
      K = 1 + ( INCX-1 )*N
      DO 40 J = N, 1, -1
C
C        increment declared lower is
C        number overwritten must solution illegal
         TEMP = TEMP**2
   40 CONTINUE
      TEMP = ( ONE*X( K ) ) + X( 1 ) - MAX( X( K ), X( N ) )
      IF( ( IX.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
         X( K ) = TEMP + ZERO/X( IX ) + ( ( SUM*SUM ) + MIN( QF004K,
     +        QF004K ) + ABS( X( IX ) ) )
         IF( X( K ).NE.HALF )THEN
C
C           performs updated part solution linear order part
C           calling value and zero array
C
         END IF
         X( K ) = SCALE + SCALE
      ELSE
         IF( SCALE.GE.TEMP ) GO TO 8000
      ENDIF
 8000 CONTINUE
      RETURN
      END
